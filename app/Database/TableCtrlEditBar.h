#pragma once

#include "Database/SettingsTable.h"

// One row of CtrlEditBar: a tool-bar entry of a menu page. editbar_id is menu_id x 1000 +
// editbar_position + 1.
struct CtrlEditBarData {
    int editbar_id = 0;
    QString editbar_name;
    int menu_id = 0;
    int editbar_position = 0;
    int editbar_status_id = 0;
    QString editbar_desc;
};

struct CtrlEditBarDefinition;
// Instantiated in the table's source, which holds the definition.
extern template class SettingsTable<CtrlEditBarDefinition, CtrlEditBarData>;

// Table CtrlEditBar: the 61 tool-bar entries of the menu pages 1 to 5. Written once, when the
// table is created, and loaded; nothing in the program reads it, but it travels with an exported
// preference file.
class TableCtrlEditBar : public SettingsTable<CtrlEditBarDefinition, CtrlEditBarData> {};
