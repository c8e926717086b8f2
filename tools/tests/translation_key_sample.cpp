// Sample for the translation key check: two unknown keys among shapes it must accept.
void sample()
{
    translateKey("SYSTEM_MESSAGE_DATABASE_OPEN_FAIL"); // in the catalogue
    translateKey("PUBLIC_MODULE_Temp");                // in the catalogue, mixed-case last word
    qRegisterMetaType<IMAGE_PARAMETERS>("IMAGE_PARAMETERS"); // a record name, not a key
    translateKey("SYSTEM_MESSAGE_NO_SUCH_TEXT");       // unknown
    setText("VIDEO_ANALYSE_Typo"); translateKey("HELP_PAGE_MISSING"); // unknown twice on one line
    settingValue("temperature_unit");                  // not key-shaped
    prefix("PUBLIC_VERSION_TYPE_");                    // a prefix, not a key
    label("NOT_AN_AREA_KEY");                          // first word is no area
}
