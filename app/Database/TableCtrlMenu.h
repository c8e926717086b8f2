#pragma once

#include "Database/SettingsTable.h"

// One row of CtrlMenu: a main menu page. The field order differs from the table's column order
// (id, name, status, description).
struct CtrlMenuData {
    int menu_id = 0;
    int menu_status = 0;
    QString menu_name;
    QString menu_desc;
};

struct CtrlMenuDefinition;
// Instantiated in the table's source, which holds the definition.
extern template class SettingsTable<CtrlMenuDefinition, CtrlMenuData>;

// Table CtrlMenu: the seven main menu pages. Written once, when the table is created, and loaded;
// nothing in the program reads it, but it travels with an exported preference file.
class TableCtrlMenu : public SettingsTable<CtrlMenuDefinition, CtrlMenuData> {};
