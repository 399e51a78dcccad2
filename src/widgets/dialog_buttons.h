#pragma once

class QDialog;
class QPushButton;

// Makes `ok` the button that Enter presses wherever the focus is in the
// dialog: no other push button of the dialog takes Enter over by having the
// focus (Space still presses the focused one). Call it once all the dialog's
// buttons exist.
void KeepOkTheDefault(QDialog* dialog, QPushButton* ok);

// Takes the maximise and minimise buttons off a dialog whose size is fixed;
// the buttons it has besides (close box, or none) stay as they are.
void RemoveMaximiseButton(QDialog* dialog);
