#include "Common/UserManagement.h"

UserManagement* UserManagement::instance()
{
    static std::mutex creationMutex;
    static UserManagement* users = nullptr;
    std::lock_guard<std::mutex> lock(creationMutex);
    if (!users)
        users = new UserManagement;
    return users;
}

CurrentUserInfo UserManagement::getUserInfo() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_userInfo;
}

void UserManagement::setUserInfo(const CurrentUserInfo& info)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_userInfo.account = info.account;
    m_userInfo.password.clear();
    m_userInfo.token = info.token;
    m_userInfo.loggedIn = info.loggedIn;
}
