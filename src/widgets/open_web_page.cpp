/*
 * Hands the address to the desktop only when OpenableWebAddress returns non-empty text.
 */
#include "widgets/open_web_page.h"

#include "base/web_address.h"
#include "widgets/user_interaction.h"

void OpenWebPage(UserInteraction& ui, const QString& address)
{
    const QString openable = OpenableWebAddress(address);
    if (!openable.isEmpty())
        ui.openUrl(openable);
}
