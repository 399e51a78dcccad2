#pragma once
#include <QString>

// What is wrong with an address given for an NBP file, as one Polish sentence,
// or an empty text for an https:// address with a host and a port that can be
// (1 to 65535). The files are fetched over https only, so any other scheme is
// named as such; an address without a host ("https:///x") or with a port out of
// range ("https://host:99999/x") says so instead of naming an empty address.
QString NbpAddressProblem(const QString& address);
