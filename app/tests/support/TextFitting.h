#pragma once

// Checks that the texts of a row of controls can be read: whole, inside their boxes, none alike.

#include <string>

class QWidget;

namespace calorix::apptest {

// The room a button's or list's style leaves for its text inside the border, padding and arrow.
int textRoom(const QWidget& control);

// Every visible text button and list under bar shows its text whole inside that room (an elided
// text counts as cut: a tool bar has to find room for its words) and no two buttons read alike. A
// list is checked with each of its items, which it shows in turn. where names the case.
void expectToolBarTextsWhole(const QWidget& bar, const std::string& where);

} // namespace calorix::apptest
