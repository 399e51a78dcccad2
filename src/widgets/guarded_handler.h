#pragma once
#include <functional>

class UserInteraction;

// Runs an event handler so that an error raised below it (a TamblorError or any
// other std::exception) ends the handler where it happened and reaches the user
// through the standard error box, and the program keeps running. Every handler
// of the windows is connected through this, instead of a try/catch in each one.
void RunGuarded(UserInteraction* ui, const std::function<void()>& handler);

// A slot for connect() that runs `handler` guarded:
//   connect(button, &QPushButton::clicked, this, Guarded(ui, [this] { OkClick(); }));
template <typename Handler>
auto Guarded(UserInteraction* ui, Handler handler)
{
    return [ui, handler]() { RunGuarded(ui, handler); };
}
