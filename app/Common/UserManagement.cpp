#include "Common/UserManagement.h"

UserManagement* UserManagement::instance()
{
    // Created once even when the first calls race (the static's initialisation is guarded), and
    // never destroyed: pages may still reach it while the program shuts down.
    static UserManagement* const users = new UserManagement;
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
