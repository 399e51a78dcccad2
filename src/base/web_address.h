#pragma once
#include <QString>

// The address that a "Sprawdź w internecie" or web page button may hand to the
// desktop: the text without surrounding blanks when it is an http:// or https://
// address with a host; an empty text for anything else (a file path, a program,
// another scheme such as file: or javascript:, a bare "http://", nothing at all),
// which the buttons then drop without a word, as they do with an unreachable page.
QString OpenableWebAddress(const QString& text);

// True when no address was set: an empty text or a bare "http://" or
// "https://", as the settings start.
bool IsUnsetWebAddress(const QString& text);

// What "Konfiguracja" accepts as a web address: an unset one or one that
// OpenableWebAddress keeps.
bool IsAcceptableWebAddress(const QString& text);
