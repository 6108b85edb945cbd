#pragma once
// Every event handler runs through RunHandler: an error it throws ends the handler and is shown in
// the error box right here, before control returns to the toolkit, whose frames must never be
// unwound by an exception. (The application's notify() stays as a last resort.)
#include "gui/support/Presenter.h"
#include "platform/PlocharError.h"

#include <exception>
#include <new>

// Shows the exception being handled in the error box; called from a catch block. Anything that is
// not a std::exception goes on up.
inline void ShowCaughtException()
{
    try {
        throw;
    } catch (const PlocharError& error) {
        ShowException(error.message());
    } catch (const std::bad_alloc&) {
        ShowException(ErrorText::OutOfMemory);
    } catch (const std::exception& error) {
        ShowException(error.what());
    }
}

template <typename Action> void RunHandler(Action&& action)
{
    try {
        action();
    } catch (const std::exception&) {
        ShowCaughtException();
    }
}

// A slot that runs a window's handler method through RunHandler.
template <typename Window> auto Handler(Window* window, void (Window::*method)())
{
    return [window, method] { RunHandler([&] { (window->*method)(); }); };
}
