#pragma once

// Sizes the element panels of the report editor's attribute panel share.

// The forms' width of a label beside its list, and the most it widens to for a longer text: the
// list beside it keeps its form's 120 pixels and the spacer its 20 in the panel's 280.
constexpr int kReportPanelLabelWidth = 84;
constexpr int kReportPanelLabelRoom = 116;
// The table's row and column counts: each label beside its spin box, the two on one line.
constexpr int kReportPanelCountLabelWidth = 46;
constexpr int kReportPanelCountLabelRoom = 66;
