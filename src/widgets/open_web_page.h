#pragma once
#include <QString>

class UserInteraction;

// Hands a configured or fixed web address to the desktop when it is an http or
// https address (OpenableWebAddress); anything else is dropped. Nothing is
// reported either way.
void OpenWebPage(UserInteraction& ui, const QString& address);
