#pragma once
#include <QString>

class CalcEdit;
class DateEdit;
class UserInteraction;

// Typed fields that refuse a text they cannot read instead of taking it as a
// number or a date it is not: a warning names the field by its caption, and
// the field gets the focus back with its text selected, to be put right.

// Makes `field` a numbers-only field that, when left holding no number, says
// "<caption> musi być liczbą, a wpisano: <text>" and takes the focus back.
void RefuseTextThatIsNoNumber(CalcEdit* field, const QString& caption, UserInteraction* ui);

// For a handler about to read the field: true when it holds a number or
// nothing; otherwise the same warning, the focus back in it, and false.
bool FieldHoldsNumber(CalcEdit* field, const QString& caption, UserInteraction& ui);

// True when the date field is empty or holds a date; otherwise "<caption>:
// „<text>” nie jest poprawną datą (dd.mm.rrrr)", the focus back in it, and false.
bool FieldHoldsDateOrNothing(DateEdit* field, const QString& caption, UserInteraction& ui);
