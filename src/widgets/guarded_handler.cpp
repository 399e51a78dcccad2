/*
 * Runs a handler and shows any TamblorError or std::exception it throws in an error box.
 */
#include "widgets/guarded_handler.h"

#include <exception>

#include "base/errors.h"
#include "widgets/user_interaction.h"

void RunGuarded(UserInteraction* ui, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const TamblorError& error) {
        ui->showError(error.message());
    } catch (const std::exception& error) {
        // The what() bytes are read as UTF-8 text.
        ui->showError(QString::fromUtf8(error.what()));
    }
}
