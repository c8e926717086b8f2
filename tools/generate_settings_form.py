#!/usr/bin/python3
"""Writes the report and hotkey pages of the settings dialog's forms from the tables below.

The two pages are long and regular (a grid of 25 check boxes; six tables of 13 rows of a
function name beside a key cell), so they are generated rather than drawn. The generator replaces
the element <widget class="QWidget" name="reportSettingPage"> (with everything inside) in
app/UI/SettingsPage/SettingPage.ui and leaves its page hotkeySettingPage empty; the hotkey page's
contents are a form of their own, app/UI/SettingsPage/SettingHotkeyPage.ui, whose root is that page,
and each of its six tables is again a form of its own (app/UI/SettingsPage/SettingHotkey*Table.ui)
whose root is the table's empty page in the hotkey form, so the dialog can build the page in small
steps when they are first needed. The rest of the dialog's form is left as it is.

Invariants checked before anything is written:
  - every hotkey table has 13 rows (function rows, then filler rows of two empty labels), and
    34 key cells in all, five of them disabled;
  - no object name occurs twice in the forms together;
  - the picture grid's cells each have a place of their own within its three columns.

The dialog's table of setting rows (app/UI/SettingsPage/SettingRows.cpp) names the same cells and
pages; the form test checks that both agree.

  tools/generate_settings_form.py            rewrite the form
  tools/generate_settings_form.py --check    exit 1 when the committed form is out of date
"""

import argparse
import re
import sys

from generated_files import ROOT, write_or_check

FORM = "app/UI/SettingsPage/SettingPage.ui"
FORM_DIRECTORY = "app/UI/SettingsPage"
HOTKEY_FORM = f"{FORM_DIRECTORY}/SettingHotkeyPage.ui"
MAX = 16777215
ROWS_PER_TABLE = 13
ROW_SIZE = (245, 30)

# --- report page ---------------------------------------------------------------------------------

# Picture grid cells in creation (and so focus) order: check box, row, column, row span, column
# span, cell layout, wrapping widget (or None), check box size rule. Three columns of whole texts,
# read down: the report and the picture's identity, then its values, then the transmission of the
# scene; four columns of whole texts would not fit the box.
DEFAULT_BOX = ("height", 18, 120)
PICTURE_COLUMNS = 3
PICTURE_CELLS = [
    ("checkBReportDate", 0, 0, 1, 1, "horizontalLayout_16", None, DEFAULT_BOX),
    ("checkBReportTime", 1, 0, 1, 1, "horizontalLayout_17", None, DEFAULT_BOX),
    ("checkBPicFileName", 2, 0, 1, 1, "horizontalLayout_14", None, DEFAULT_BOX),
    ("checkBPicDate", 3, 0, 1, 1, "horizontalLayout_15", None, DEFAULT_BOX),
    ("checkBPicTime", 4, 0, 1, 1, "horizontalLayout_26", None, DEFAULT_BOX),
    ("checkBPicGPS", 5, 0, 1, 1, "horizontalLayout_19", ("widget_3", 120), DEFAULT_BOX),
    ("checkBPicDevType", 0, 1, 1, 1, "horizontalLayout_27", None, DEFAULT_BOX),
    ("checkBPicMaxT", 1, 1, 1, 1, "horizontalLayout_31", None, DEFAULT_BOX),
    ("checkBPicMinT", 2, 1, 1, 1, "horizontalLayout_35", None, DEFAULT_BOX),
    ("checkBPicAvgT", 3, 1, 1, 1, "horizontalLayout_32", None, DEFAULT_BOX),
    ("checkBPicEmiss", 4, 1, 1, 1, "horizontalLayout_34", None, DEFAULT_BOX),
    ("checkBPicDistance", 5, 1, 1, 1, "horizontalLayout_29", None, DEFAULT_BOX),
    ("checkBPicRelativeHumidy", 0, 2, 1, 1, "horizontalLayout_28", None, DEFAULT_BOX),
    ("checkBPicReflectTemp", 1, 2, 1, 1, "horizontalLayout_9", ("widget", None), ("width", 120)),
    ("checkBPicAtmosphericTrans", 2, 2, 1, 1, "horizontalLayout_18", ("widget_2", None), ("width", 120)),
    ("checkBPicOpticalTrans", 3, 2, 1, 1, "horizontalLayout_33", None, ("width", 100)),
]

# Object grid cells in creation order: check box, row, column, cell layout. Three columns read down,
# as the picture grid above: four columns of whole texts would not fit the box either.
OBJECT_CELLS = [
    ("checkBObjMaxT", 0, 0, "horizontalLayout_37"),
    ("checkBObjMinT", 1, 0, "horizontalLayout_38"),
    ("checkBObjAvgT", 2, 0, "horizontalLayout_39"),
    ("checkBObjEmiss", 0, 1, "horizontalLayout_41"),
    ("checkBObjReflectTemp", 1, 1, "horizontalLayout_44"),
    ("checkBObjDistance", 2, 1, "horizontalLayout_42"),
    ("checkBObjRelativeHumidy", 0, 2, "horizontalLayout_43"),
    ("checkBObjAtmosphericTrans", 1, 2, "horizontalLayout_45"),
    ("checkBObjOpticalTrans", 2, 2, "horizontalLayout_46"),
]

# --- hotkey page ---------------------------------------------------------------------------------

# The six tables in stack order (the module list's index): page, page layout, header widget,
# header layout, its right margin, the two header labels, scroll area, content widget, form layout,
# function rows (label, key cell, disabled) and filler rows (two label names).
HOTKEY_TABLES = [
    ("hKeyMenuPage", "verticalLayout_28", "hKeyMenuHeader", "horizontalLayout_54", 16,
     ("lbHkeyMenuFuncName", "lbHkeyMenuName"), "hKeyMenuScroll", "hKeyMenuContent", "formLayout_5",
     [("lbHkeyFileManage", "lineHkeyFileManage", False),
      ("lbHkeyPicAnalyze", "lineHkeyPicAnalyze", False),
      ("lbHkeyVideoAnalyze", "lineHkeyVideoAnalyze", False),
      ("lbHkeyReportEdit", "lineHkeyReportEdit", False),
      ("lbHkeyImgAlgorithm", "lineHkeyImgAlgorithm", False),
      ("lbHkeySetting", "lineHkeySetting", False),
      ("lbHkeyHelp", "lineHkeyHelp", False)],
     [("label", "label_20"), ("label_2", "label_21"), ("label_3", "label_22"), ("label_16", "label_23"),
      ("label_17", "label_24"), ("label_18", "label_25")]),
    ("hKeyCustomPage", "verticalLayout_31", "hKeyCustomHeader", "horizontalLayout_56", 16,
     ("lbHkeyCustomFuncName", "lbHkeyCustomName"), "hKeyCustomScroll", "hKeyCustomWidget", "formLayout_7",
     [("lbHkeyCustomSave", "lineHkeyCustomSave", True),
      ("lbHkeyCustomSaveAs", "lineHkeyCustomSaveAs", True),
      ("lbHkeyCustomDelete", "lineHkeyCustomDelete", True),
      ("lbHkeyCustomQuit", "lineHkeyCustomQuit", True)],
     [("label_29", "label_31"), ("label_6", "label_32"), ("label_9", "label_33"), ("label_19", "label_34"),
      ("label_26", "label_35"), ("label_27", "label_36"), ("label_28", "label_37"), ("label_30", "label_38"),
      ("label_40", "label_39")]),
    ("hKeyFileManagePage", "verticalLayout_32", "hkeyFileManageHeader", "horizontalLayout_58", 15,
     ("lbHkeyFileManageFuncName", "lbHkeyFileManageName"), "hKeyFileManageScroll", "hKeyFileManageWidget",
     "formLayout_9",
     [("lbHkeyChooseMultipleObj", "lineHkeyChooseMultipleObj", True)],
     [("label_41", "label_54"), ("label_42", "label_53"), ("label_43", "label_55"), ("label_44", "label_56"),
      ("label_45", "label_57"), ("label_46", "label_58"), ("label_47", "label_59"), ("label_48", "label_60"),
      ("label_49", "label_61"), ("label_50", "label_62"), ("label_51", "label_63"), ("label_52", "label_64")]),
    ("hKeyPicToolbarPage", "verticalLayout_29", "hKeyPicAnalyzeHeader", "horizontalLayout_8", 15,
     ("lbHkeyPicAnalyzeFuncName", "lbHkeyPicAnalyzeName"), "hKeyPicAnalyzeScroll", "hKeyPicAnalyzeWidget",
     "formLayout_8",
     [("lbHkeyChooseCurous", "lineHkeyChooseCurous", False),
      ("lbHkeyPaintPoint", "lineHkeyPaintPoint", False),
      ("lbHkeyPaintLine", "lineHkeyPaintLine", False),
      ("lbHkeyPaintTDiff", "lineHkeyPaintTDiff", False),
      ("lbHkeyPaintRect", "lineHkeyPaintRect", False),
      ("lbHkeyPaintRound", "lineHkeyPaintRound", False),
      ("lbHkeyPaintPolygon", "lineHkeyPaintPolygon", False),
      ("lbHkeyStrokeTool", "lineHkeyStrokeTool", False),
      ("lbHkeyMark", "lineHkeyMark", False),
      ("lbHkeyPicRecoverSize", "lineHkeyPicRecoverSize", False)],
     [("label_4", "label_80"), ("label_8", "label_81"), ("label_11", "label_82")]),
    ("hKeyReportEditPage", "verticalLayout_30", "hkeyReportHeader", "horizontalLayout_52", 15,
     ("lbHkeyReportFuncName", "lbHkeyReportName"), "hKeyReportEditScroll", "hKeyReportEditWidget", "formLayout_6",
     [("lbHkeyInsertPic", "lineHkeyInsertPic", False),
      ("lbHkeyInsertText", "lineHkeyInsertText", False),
      ("lbHkeyInsertExcel", "lineHkeyInsertExcel", False),
      ("lbHkeyInsertArrow", "lineHkeyInsertArrow", False),
      ("lbHkeyInsertHistogram", "lineHkeyInsertHistogram", False),
      ("lbHkeyInsertGraph", "lineHkeyInsertGraph", False),
      ("lbHkeyInsertAnalyzeObj", "lineHkeyInsertAnalyzeObj", False)],
     [("label_93", "label_94"), ("label_87", "label_90"), ("label_88", "label_91"), ("label_89", "label_92"),
      ("label_7", "label_5"), ("label_10", "label_12")]),
    ("hKeyVideoToolbarPage", "verticalLayout_25", "hkeyVideoHeader", "horizontalLayout_12", 15,
     ("lbHkeyVideoFuncName", "lbHkeyVideoName"), "hKeyVideoAnalyzeScroll", "hKeyVideoAnalyzeWidget", "formLayout_2",
     [("lbHkeyVideoStop", "lineHkeyVideoStop", False),
      ("lbHkeyVideoStart", "lineHkeyVideoStart", False),
      ("lbHkeyPrevFrame", "lineHkeyPrevFrame", False),
      ("lbHkeyNextFrame", "lineHkeyNextFrame", False),
      ("lbHkeySkipFrame", "lineHkeySkipFrame", False)],
     [("label_14", "label_72"), ("label_65", "label_73"), ("label_66", "label_74"), ("label_67", "label_75"),
      ("label_68", "label_76"), ("label_69", "label_77"), ("label_70", "label_78"), ("label_71", "label_79")]),
]


# --- XML pieces ----------------------------------------------------------------------------------

class Names:
    """Hands out unique spacer names, so the form stays free of duplicates."""

    def __init__(self, prefix):
        self.prefix, self.count = prefix, 0

    def spacer(self, orientation):
        self.count += 1
        return f"{orientation.lower()}Spacer_{self.prefix}{self.count}"


def size_property(name, width, height):
    return [f'<property name="{name}"><size><width>{width}</width><height>{height}</height></size></property>']


def fixed(width, height):
    return size_property("minimumSize", width, height) + size_property("maximumSize", width, height)


def fixed_height(height, maximum_width=MAX):
    return size_property("minimumSize", 0, height) + size_property("maximumSize", maximum_width, height)


def maximum_width(width):
    return size_property("maximumSize", width, MAX)


def number(name, value):
    return [f'<property name="{name}"><number>{value}</number></property>']


def box_settings(spacing=None, margins=None):
    lines = number("spacing", spacing) if spacing is not None else []
    if margins is not None:
        for side, value in zip(("leftMargin", "topMargin", "rightMargin", "bottomMargin"), margins):
            if value is not None:
                lines += number(side, value)
    return lines


def placeholder_text(text="TextLabel"):
    return [f'<property name="text"><string notr="true">{text}</string></property>']


def empty_text():
    return ['<property name="text"><string notr="true"/></property>']


def indented(lines, depth=1):
    return [" " * depth + line for line in lines]


def widget(class_name, name, properties=(), children=()):
    return ([f'<widget class="{class_name}" name="{name}">'] + indented(list(properties)) + indented(list(children))
            + ["</widget>"])


def layout(class_name, name, settings=(), items=(), stretch=None):
    attributes = f' stretch="{stretch}"' if stretch else ""
    return ([f'<layout class="{class_name}" name="{name}"{attributes}>'] + indented(list(settings))
            + indented(list(items)) + ["</layout>"])


def item(content, attributes=""):
    return [f"<item{attributes}>"] + indented(content) + ["</item>"]


def spacer(name, orientation, width, height, size_type=None):
    lines = [f'<property name="orientation"><enum>Qt::{orientation}</enum></property>']
    if size_type:
        lines.append(f'<property name="sizeType"><enum>QSizePolicy::{size_type}</enum></property>')
    lines += size_property("sizeHint", width, height)
    return [f'<spacer name="{name}">'] + indented(lines) + ["</spacer>"]


def hbox(name, items, spacing=None, margins=None):
    return layout("QHBoxLayout", name, box_settings(spacing, margins), items)


def vbox(name, items, spacing=None, margins=None):
    return layout("QVBoxLayout", name, box_settings(spacing, margins), items)


# --- report page ---------------------------------------------------------------------------------

def check_box(name, rule):
    if rule[0] == "height":
        return widget("QCheckBox", name, fixed_height(rule[1], rule[2]) + placeholder_text("CheckBox"))
    return widget("QCheckBox", name, maximum_width(rule[1]) + placeholder_text("CheckBox"))


def grid_cell(names, box, cell_layout, wrapper, rule):
    """A check box followed by a spacer, in an hbox of spacing 10, or inside a widget of its own."""
    spacer_item = item(spacer(names.spacer("Horizontal"), "Horizontal", 40, 20))
    if wrapper is None:
        return hbox(cell_layout, item(check_box(box, rule)) + spacer_item, spacing=10)
    wrapper_name, wrapper_width = wrapper
    properties = maximum_width(wrapper_width) if wrapper_width else []
    inner = hbox(cell_layout, item(check_box(box, rule)) + spacer_item, spacing=0, margins=(0, 0, 0, 0))
    return widget("QWidget", wrapper_name, properties, inner)


def report_settings_box(names):
    form_rows = []
    for row, (label, combo) in enumerate((("lbReportFormat", "cbReportFormatSetting"),
                                          ("lbReportTempInfo", "cbReportTempInfoSetting"))):
        form_rows += item(widget("QLabel", label, fixed_height(24) + placeholder_text()),
                          f' row="{row}" column="0"')
        form_rows += item(widget("CustomComboBox", combo, fixed(250, 24)), f' row="{row}" column="1"')
    form = layout("QFormLayout", "formLayout_10", number("horizontalSpacing", 0) + number("verticalSpacing", 30),
                  form_rows)
    auto_load = widget("QWidget", "reportAutoLoadInfoWidget", children=hbox(
        "horizontalLayout_21",
        item(widget("QCheckBox", "checkBReportAutoLoadInfo", fixed_height(24, 450) + placeholder_text("CheckBox")))
        + item(spacer(names.spacer("Horizontal"), "Horizontal", 40, 20)),
        spacing=17, margins=(0, 0, 0, 0)))
    export = hbox("horizontalLayout_10",
                  item(widget("QCheckBox", "checkBExportAutoSave", fixed_height(24, 450) + placeholder_text("CheckBox")))
                  + item(spacer(names.spacer("Horizontal"), "Horizontal", 40, 20)))
    control = widget("QWidget", "reportSettingControl", children=vbox(
        "verticalLayout_7", item(form) + item(auto_load) + item(export), spacing=40, margins=(0, 0, 0, 0)))
    return widget("QWidget", "reportSettingWidget", fixed(520, 518), vbox(
        "verticalLayout_12",
        item(widget("QLabel", "lbTitleReportSetting", fixed_height(24) + placeholder_text())) + item(control)
        + item(spacer(names.spacer("Vertical"), "Vertical", 20, 40)),
        spacing=30, margins=(24, 20, 0, 0)))


def report_default_box(names):
    picture_items = []
    for box, row, column, row_span, column_span, cell_layout, wrapper, rule in PICTURE_CELLS:
        attributes = f' row="{row}" column="{column}"'
        if row_span != 1 or column_span != 1:
            attributes += f' rowspan="{row_span}" colspan="{column_span}"'
        picture_items += item(grid_cell(names, box, cell_layout, wrapper, rule), attributes)
    object_items = []
    for box, row, column, cell_layout in OBJECT_CELLS:
        object_items += item(grid_cell(names, box, cell_layout, None, DEFAULT_BOX), f' row="{row}" column="{column}"')
    # Nine rows of check boxes in the box's height: the picture grid's six and the object grid's three.
    grid_settings = number("horizontalSpacing", 0) + number("verticalSpacing", 14)
    object_list = vbox("verticalLayout_13",
                       item(widget("QLabel", "lbTitleObjectParamList", fixed_height(24, 500) + placeholder_text()))
                       + item(layout("QGridLayout", "gridLayout_4", grid_settings, object_items)),
                       spacing=26)
    control = widget("QWidget", "reporDefaultSettingControl", children=vbox(
        "verticalLayout_8",
        item(widget("QLabel", "lbTitlePicParamList", fixed_height(24, 500) + placeholder_text()))
        + item(layout("QGridLayout", "gridLayout", grid_settings, picture_items)) + item(object_list),
        spacing=32, margins=(0, 0, 0, 0)))
    return widget("QWidget", "reportDefaultSettingWidget", fixed(600, 518), vbox(
        "verticalLayout_16",
        item(widget("QLabel", "lbTitleReportDefaultSetting", fixed_height(24) + placeholder_text())) + item(control)
        + item(spacer(names.spacer("Vertical"), "Vertical", 20, 40)),
        spacing=34, margins=(29, 20, 60, 0)))


def report_page():
    names = Names("report")
    boxes = widget("QWidget", "reportSettingWidget_2", children=hbox(
        "horizontalLayout_13", item(report_settings_box(names)) + item(report_default_box(names)),
        spacing=26, margins=(0, 0, 0, 0)))
    return widget("QWidget", "reportSettingPage", children=hbox(
        "horizontalLayout_57", item(boxes), spacing=0, margins=(0, 0, 0, 0)))


# --- hotkey page ---------------------------------------------------------------------------------

def hotkey_table(table, is_first):
    (page, page_layout, header, header_layout, right_margin, (function_label, key_label), scroll, content,
     form_layout, function_rows, filler_rows) = table
    if is_first:
        header_properties = fixed(496, 24)
        function_header = widget("QLabel", function_label, fixed(240, 24) + placeholder_text())
        key_header = widget("QLabel", key_label, fixed(240, 24) + placeholder_text()
                            + ['<property name="alignment"><set>Qt::AlignCenter</set></property>'])
    else:
        header_properties = []
        function_header = widget("QLabel", function_label, fixed_height(24) + placeholder_text()
                                 + ['<property name="alignment"><set>Qt::AlignLeading|Qt::AlignLeft|Qt::AlignVCenter'
                                    '</set></property>'])
        key_header = widget("QLabel", key_label, fixed_height(24) + placeholder_text()
                            + ['<property name="alignment"><set>Qt::AlignCenter</set></property>'])
    # The other pages share the header's width between the two labels.
    header_widget = widget("QWidget", header, header_properties, layout(
        "QHBoxLayout", header_layout, box_settings(0, (0, 0, right_margin, 0)), item(function_header)
        + item(key_header), stretch=None if is_first else "1,1"))

    rows = []
    for row, (label, cell, disabled) in enumerate(function_rows):
        rows += item(widget("QLabel", label, fixed(*ROW_SIZE) + placeholder_text()), f' row="{row}" column="0"')
        cell_properties = fixed(*ROW_SIZE) + (['<property name="enabled"><bool>false</bool></property>']
                                               if disabled else [])
        rows += item(widget("HotKeyLineEdit", cell, cell_properties), f' row="{row}" column="1"')
    for row, pair in enumerate(filler_rows, start=len(function_rows)):
        for column, name in enumerate(pair):
            rows += item(widget("QLabel", name, fixed(*ROW_SIZE) + empty_text()), f' row="{row}" column="{column}"')
    form = layout("QFormLayout", form_layout, number("horizontalSpacing", 0) + number("verticalSpacing", 0)
                  + box_settings(None, (0, 0, 0, 0)), rows)
    content_widget = widget("QWidget", content, [
        '<property name="geometry"><rect><x>0</x><y>0</y><width>490</width><height>390</height></rect></property>'
    ], form)
    scroll_area = widget("QScrollArea", scroll, [
        '<property name="verticalScrollBarPolicy"><enum>Qt::ScrollBarAlwaysOff</enum></property>',
        '<property name="horizontalScrollBarPolicy"><enum>Qt::ScrollBarAlwaysOff</enum></property>',
        '<property name="widgetResizable"><bool>true</bool></property>',
    ], content_widget)
    return widget("QWidget", page, children=vbox(page_layout, item(header_widget) + item(scroll_area), spacing=0,
                                                 margins=(0, 0, 0, 0)))


def hotkey_modify_box(names):
    module_row = hbox("horizontalLayout_47",
                      item(widget("QLabel", "lbHkeyFuncModule", fixed_height(24, 500) + placeholder_text()))
                      + item(widget("CustomComboBox", "cbModuleNameHkey", fixed(200, 24)))
                      + item(spacer(names.spacer("Horizontal"), "Horizontal", 40, 20)),
                      spacing=0)
    # Each table's page stays empty here: the table's own form fills it.
    pages = []
    for table in HOTKEY_TABLES:
        pages += widget("QWidget", table[0])
    # The form shows the last page; the dialog starts on the first.
    stack = widget("QStackedWidget", "hotkeyStackedWidget", fixed(491, 415) + number("currentIndex", 5), pages)

    def button(name):
        return item(widget("QPushButton", name, fixed(90, 24) + placeholder_text("PushButton")))

    buttons = vbox("verticalLayout_20", button("btnClearHkey") + button("btnRecoverHkey")
                   + item(spacer(names.spacer("Vertical"), "Vertical", 20, 40)) + button("btnRecoverDefaultHkey"),
                   spacing=20, margins=(None, 24, None, None))
    control = widget("QFrame", "hotkeyControl", [
        '<property name="frameShape"><enum>QFrame::StyledPanel</enum></property>',
        '<property name="frameShadow"><enum>QFrame::Raised</enum></property>',
    ], hbox("horizontalLayout_53", item(stack) + item(buttons), spacing=29, margins=(10, 10, 37, 10)))
    table_box = widget("QWidget", "widget_9", fixed(660, 435),
                       vbox("verticalLayout_21", item(control), spacing=0, margins=(0, 0, 0, 0)))
    return widget("QWidget", "hotKeyModifyWidget", children=vbox(
        "verticalLayout_22", item(module_row) + item(table_box), spacing=10, margins=(22, 10, None, 1)))


def hotkey_switch_box(names):
    tips = widget("QWidget", "hKeyTipsWidget", children=vbox(
        "verticalLayout_11",
        item(spacer(names.spacer("Vertical"), "Vertical", 20, 40))
        + item(widget("QLabel", "lbHkeyTips", placeholder_text()))
        + item(widget("QLabel", "lbHkeyTips1", placeholder_text()
                      + ['<property name="wordWrap"><bool>true</bool></property>']))
        + item(widget("QLabel", "lbHkeyTips2", placeholder_text()
                      + ['<property name="wordWrap"><bool>true</bool></property>'])),
        spacing=6, margins=(0, 0, 0, 0)))
    return widget("QWidget", "widget_7", size_property("minimumSize", 372, 0) + size_property("maximumSize", 372, MAX),
                  vbox("verticalLayout_33",
                       item(widget("QCheckBox", "checkBDeactiveHkey", fixed_height(24, 300)
                                   + placeholder_text("CheckBox")))
                       + item(spacer(names.spacer("Vertical"), "Vertical", 20, 356)) + item(tips),
                       spacing=0, margins=(0, 22, 40, 0)))


def hotkey_page():
    names = Names("hotkey")
    setting_widget = widget("QWidget", "hotKeySettingWidget", fixed_height(518), hbox(
        "horizontalLayout_55",
        item(hotkey_modify_box(names)) + item(spacer(names.spacer("Horizontal"), "Horizontal", 40, 20))
        + item(hotkey_switch_box(names)),
        spacing=0, margins=(0, 0, 0, 28)))
    return widget("QWidget", "hotkeySettingPage", children=hbox(
        "horizontalLayout_59", item(setting_widget), spacing=0, margins=(0, 0, 0, 0)))


def form_file(class_name, root, custom_widgets):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<ui version="4.0">', f' <class>{class_name}</class>']
    lines += indented(root)
    lines += [" <customwidgets>"]
    lines += custom_widgets.rstrip("\n").split("\n")
    lines += [" </customwidgets>", " <resources/>", " <connections/>", "</ui>"]
    return "".join(line + "\n" for line in lines)


def hotkey_forms():
    """The hotkey page's own form, whose root is the dialog's (empty) page of the same name, and one
    form per table, whose root is the page's (empty) page of that table."""
    forms = {HOTKEY_FORM: form_file("SettingHotkeyPage", hotkey_page(), COMBO_CUSTOM_WIDGET)}
    for index, table in enumerate(HOTKEY_TABLES):
        name = hotkey_table_class(table)
        forms[f"{FORM_DIRECTORY}/{name}.ui"] = form_file(name, hotkey_table(table, index == 0), HOTKEY_CUSTOM_WIDGET)
    return forms


def hotkey_table_class(table):
    # hKeyMenuPage -> SettingHotkeyMenuTable
    return "SettingHotkey" + table[0][len("hKey"):-len("Page")] + "Table"


# --- the form --------------------------------------------------------------------------------------

HOTKEY_CUSTOM_WIDGET = """  <customwidget>
   <class>HotKeyLineEdit</class>
   <extends>QWidget</extends>
   <header>UI/SettingsPage/HotKeyLineEdit.h</header>
  </customwidget>
"""

COMBO_CUSTOM_WIDGET = """  <customwidget>
   <class>CustomComboBox</class>
   <extends>QComboBox</extends>
   <header>UI/Common/CustomComboBox.h</header>
  </customwidget>
"""


def check_tables():
    cells = 0
    disabled = 0
    for table in HOTKEY_TABLES:
        function_rows, filler_rows = table[9], table[10]
        if len(function_rows) + len(filler_rows) != ROWS_PER_TABLE:
            sys.exit(f"generate_settings_form: table {table[0]} has not {ROWS_PER_TABLE} rows")
        cells += len(function_rows)
        disabled += sum(1 for row in function_rows if row[2])
    if cells != 34 or disabled != 5:
        sys.exit("generate_settings_form: the hotkey page needs 34 key cells, five disabled")
    places = {(cell[1], cell[2]) for cell in PICTURE_CELLS}
    if len(places) != len(PICTURE_CELLS) or any(cell[2] >= PICTURE_COLUMNS for cell in PICTURE_CELLS):
        sys.exit(f"generate_settings_form: picture grid cells overlap or leave the {PICTURE_COLUMNS} columns")


def replace_page(text, name, lines):
    pattern = re.compile(r'^( *)<widget class="QWidget" name="%s">\n(?:.*\n)*?\1</widget>\n' % name, re.MULTILINE)
    match = pattern.search(text)
    if not match:
        sys.exit(f"generate_settings_form: {FORM} has no page {name}")
    depth = len(match.group(1))
    replacement = "".join(" " * depth + line + "\n" for line in lines)
    return text[:match.start()] + replacement + text[match.end():]


def form_texts():
    check_tables()
    text = (ROOT / FORM).read_text(encoding="utf-8")
    text = replace_page(text, "reportSettingPage", report_page())
    # The dialog's page stays, empty: the hotkey form fills it.
    text = replace_page(text, "hotkeySettingPage", widget("QWidget", "hotkeySettingPage"))
    text = text.replace(HOTKEY_CUSTOM_WIDGET, "")
    forms = hotkey_forms()
    # Each form's root is a page of the form above it: named in both, once each.
    names = re.findall(r'<(?:widget|layout|spacer) [^>]*name="([^"]+)"', text + "".join(forms.values()))
    for root in ["hotkeySettingPage"] + [table[0] for table in HOTKEY_TABLES]:
        names.remove(root)
    duplicates = sorted({name for name in names if names.count(name) > 1})
    if duplicates:
        sys.exit("generate_settings_form: names used twice: " + ", ".join(duplicates))
    return {FORM: text, **forms}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only check that the committed form is current")
    args = parser.parse_args()
    return write_or_check(form_texts(), args.check, "generate_settings_form.py")


if __name__ == "__main__":
    sys.exit(main())
