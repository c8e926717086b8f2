/*
 * Maps table field codes to the translation keys of their labels and to the translated text. The
 * switch is the single list of labelled codes and reportFieldLabel builds on it, so a new code
 * needs a case here before a label cell can show anything for it.
 */
#include "ReportDocument/ReportTableFields.h"

#include "Common/TranslateKey.h"

const char* reportFieldLabelKey(int field)
{
    switch (field) {
    case ReportTableField::FileName:
        return "SETTING_PAGE_REPORT_PIC_FILE_NAME";
    case ReportTableField::ReportDate:
        return "SETTING_PAGE_REPORT_REPORT_DATE";
    case ReportTableField::ReportTime:
        return "SETTING_PAGE_REPORT_REPORT_TIME";
    case ReportTableField::CaptureDate:
        return "SETTING_PAGE_REPORT_PIC_DATE";
    case ReportTableField::CaptureTime:
        return "SETTING_PAGE_REPORT_PIC_TIME";
    case ReportTableField::DeviceType:
        return "SETTING_PAGE_REPORT_PIC_DEVTYPE";
    // A picture parameter and the object column of the same quantity share one key, so both tables
    // use the same wording: 7 and 1004 both give the distance label.
    case ReportTableField::Distance:
    case ReportTableField::ObjectDistance:
        return "SETTING_PAGE_REPORT_DISTANCE";
    case ReportTableField::Emissivity:
    case ReportTableField::ObjectEmissivity:
        return "SETTING_PAGE_REPORT_EMISS";
    case ReportTableField::Humidity:
    case ReportTableField::ObjectHumidity:
        return "INFRARED_PARAM_RELATIVE_HUMIDITY";
    case ReportTableField::MaxTemperature:
    case ReportTableField::ObjectMax:
        return "IMAGE_ANALYSE_SHOW_HIGH";
    case ReportTableField::MinTemperature:
    case ReportTableField::ObjectMin:
        return "IMAGE_ANALYSE_SHOW_LOW";
    case ReportTableField::AvgTemperature:
    case ReportTableField::ObjectAvg:
        return "IMAGE_ANALYSE_SHOW_AVERAGE";
    case ReportTableField::Gps:
        return "SETTING_PAGE_REPORT_PIC_GPS";
    case ReportTableField::ReflectedTemperature:
    case ReportTableField::ObjectReflected:
        return "INFRARED_PARAM_REFLECT_TEMPER";
    case ReportTableField::AtmosphericTransmissivity:
    case ReportTableField::ObjectAtmospheric:
        return "INFRARED_PARAM_ATMOS_TRANSMISSIVITY";
    case ReportTableField::WindowTransmissivity:
    case ReportTableField::ObjectWindow:
        return "INFRARED_PARAM_LIGHT_TRANSMISSIVITY";
    case ReportTableField::ObjectName:
        return "REPORT_TABLE_TITLE_OBJECT";
    // Code 0 and the comparison codes 1011 to 1013 end here; the comparison table composes its own
    // headers.
    default:
        return nullptr;
    }
}

QString reportFieldLabel(int field)
{
    const char* key = reportFieldLabelKey(field);
    // The null test keeps translateKey from being called without a key.
    return key != nullptr ? translateKey(key) : QString();
}
