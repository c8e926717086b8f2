#pragma once

#include <QDebug>

#include <exception>

// The video sources' calls into the libraries. Exceptions are not part of the libraries' contracts,
// but every call is guarded as if one could come: guardLibraryCall runs call and returns true; when
// it throws, it logs the warning text (the step that failed) with the exception's text and returns
// false. Any thread.
template <typename Call> bool guardLibraryCall(const char* text, Call&& call)
{
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        qWarning().noquote() << text << error.what();
    } catch (...) {
        qWarning().noquote() << text << "unknown exception";
    }
    return false;
}
