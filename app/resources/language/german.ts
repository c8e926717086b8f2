<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>QObject</name>
    <message>
        <source>PUBLIC_GPS_UNIT_DEGREE</source>
        <translation>°</translation>
    </message>
    <message>
        <source>PUBLIC_GPS_UNIT_MINUTE</source>
        <translation>'</translation>
    </message>
    <message>
        <source>PUBLIC_GPS_UNIT_SECOND</source>
        <translation>"</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CLEAR</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CONFIRM</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_HIDE</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_LAST_PROCESS</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_MANUAL</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_OPEN</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_QUIT</source>
        <translation>Aktuelle Seite verlassen</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_RECOVER</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_REFRESH</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SAVE</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SAVEAS</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SELECT</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SHOW</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_TIPS</source>
        <translation>Hinweise:</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_UNSAVE</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_AUTO_CUT</source>
        <translation>Auto-Zuschnitt</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_DELTA</source>
        <translation>Δ</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_DOWNLOAD</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_GENERATE_TIME</source>
        <translation>Erstellungszeit</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_LOADING</source>
        <translation>Wird bearbeitet, bitte warten</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MESSAGE_TIPS</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MESSAGE_WARN</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MOUSE</source>
        <translation>Mauszeiger</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_POINT</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RECT</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RECT_POINT_MOUSE</source>
        <translation>Rechteck + Punkt + Mauszeiger</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RE_SELECTED</source>
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_SELECTED_ALL</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_SERIAL_NUMBER</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_Temp</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>PUBLIC_SAVE_SUCCESS</source>
        <translation>Erfolgreich gespeichert.</translation>
    </message>
    <message>
        <source>PUBLIC_TEMP_UNIT_CELSIUS</source>
        <translation>℃</translation>
    </message>
    <message>
        <source>PUBLIC_TEMP_UNIT_FAHRENHEIT</source>
        <translation>℉</translation>
    </message>
    <message>
        <source>PUBLIC_TEMP_UNIT_KELVIN</source>
        <translation>K</translation>
    </message>
    <message>
        <source>PUBLIC_VERSION_TYPE_BRANDFOURTEEN</source>
        <translation>Brand Fourteen Placeholder</translation>
    </message>
    <message>
        <source>PUBLIC_VERSION_TYPE_BRANDNINE</source>
        <translation>Brand Nine Placeholder</translation>
    </message>
    <message>
        <source>PUBLIC_VERSION_TYPE_BRANDTWELVE</source>
        <translation>Brand Twelve Placeholder</translation>
    </message>
    <message>
        <source>PUBLIC_VERSION_TYPE_PUBLIC</source>
        <translation>Dravik</translation>
    </message>
    <message>
        <source>PUBLIC_VERSION_TYPE_TAVRIK</source>
        <translation>Tavrik</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_DATABASE_OPEN_FAIL</source>
        <translation>Die Programmdatenbank konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_INVALID_FILE</source>
        <translation>Ungültige Datei. Bitte ziehen Sie ein Infrarotbild oder eine Infrarotvideodatei hierher.</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_MORE_FILES</source>
        <translation>Es kann jeweils nur eine Datei hierher gezogen werden.</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_CHANGE_ACCOUNT</source>
        <translation>Konto wechseln</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_HELP</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_LOGIN</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_LOGOUT</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_SETTING</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>MENU_WINDOW_FILE_MANAGER</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>MENU_WINDOW_IMAGE_ALGORITHM</source>
        <translation>Optimierung</translation>
    </message>
    <message>
        <source>MENU_WINDOW_IMAGE_ANALYSE</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>MENU_WINDOW_MAXIMIZE</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>MENU_WINDOW_MINIMIZE</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>MENU_WINDOW_REPORT_EDIT</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>MENU_WINDOW_RESTORE</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>MENU_WINDOW_VIDEO_ANALYSE</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>FILE_ATTRIBUTE_TITEL_IMAGE</source>
        <translation>Bildeigenschaften</translation>
    </message>
    <message>
        <source>FILE_ATTRIBUTE_TITEL_VIDEO</source>
        <translation>Videoeigenschaften</translation>
    </message>
    <message>
        <source>FILE_MANAGER_BATCH_ANALYSE</source>
        <translation>Stapelanalyse</translation>
    </message>
    <message>
        <source>FILE_MANAGER_CLOUD_INPUT</source>
        <translation>Cloud-Dateien</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DELETE_FOLDER</source>
        <translation>Ordner löschen</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DELETE_FAIL</source>
        <translation>Folgendes konnte nicht gelöscht werden:</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DELETE_TIPS</source>
        <translation>Dieser Vorgang löscht die lokale Datei. Möchten Sie sie wirklich löschen?</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DOWNLOAD_FINISHED</source>
        <translation>Download abgeschlossen: %2 von %1 Dateien erfolgreich heruntergeladen.</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DOWNLOAD_PROGRESS</source>
        <translation>Datei %1 von %2 wird heruntergeladen …</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FILE_RENAME</source>
        <translation>Datei umbenennen</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FIRST_SETUP_TIPS</source>
        <translation>Importieren Sie Ordner, um schnell mit der Bildanalyse zu beginnen</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FOLDER_INPUT</source>
        <translation>Ordnerimport</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FOLDER_MANAGER</source>
        <translation>Ordnerverwaltung</translation>
    </message>
    <message>
        <source>FILE_MANAGER_LABEL</source>
        <translation>%1 Elemente (%2 ausgewählt)</translation>
    </message>
    <message>
        <source>FILE_MANAGER_LABEL_ONE</source>
        <translation>%1 Element (%2 ausgewählt)</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NAME</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NEW_FOLDER</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NEW_SUB_FOLDER</source>
        <translation>Neuer Unterordner</translation>
    </message>
    <message>
        <source>FILE_MANAGER_OPEN_FOLDER</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>FILE_MANAGER_QUICK_REPORT</source>
        <translation>Schnellbericht</translation>
    </message>
    <message>
        <source>FILE_MANAGER_RENAME_FOLDER</source>
        <translation>Ordner umbenennen</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SEARCH</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SELECT</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SELECT_TIPS</source>
        <translation>Bitte wählen Sie zuerst eine Datei aus.</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SHOW_LIST</source>
        <translation>Als Liste anzeigen</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SHOW_THUMB</source>
        <translation>Als Miniaturen anzeigen</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SMART_ANALYSE</source>
        <translation>KI-Analyse</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_COLLECT</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_CTIME</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_DEVICE</source>
        <translation>Kameramodell</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_NAME</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_PTIME</source>
        <translation>Aufnahmezeit</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_SIZE</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SPACE_INPUT</source>
        <translation>WLAN-Import</translation>
    </message>
    <message>
        <source>FILE_RENAME</source>
        <translation>Neuer Dateiname:</translation>
    </message>
    <message>
        <source>FILE_RENAME_RESULT</source>
        <translation>Neuer Dateiname: %1</translation>
    </message>
    <message>
        <source>FILE_RENAME_TIPS</source>
        <translation>Hinweis: Sie können mehrere Bilder auswählen und gemeinsam umbenennen. Sie erhalten dann standardmäßig in der Reihenfolge Ihrer Klicks die Namen XXX(1), XXX(2), XXX(3).</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_DELETE_TIPS</source>
        <translation>Dieser Vorgang löscht den lokalen Ordner. Möchten Sie ihn wirklich löschen?</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_RENAME_FAIL</source>
        <translation>Der Ordner konnte nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_TIPS</source>
        <translation>Bitte wählen Sie zuerst einen Ordner aus.</translation>
    </message>
    <message>
        <source>THUMBNAIL_BAR_TITLE_TEXT</source>
        <translation>Miniaturansicht</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_ACCOUNT_PASSWORD_ERROR</source>
        <translation>Benutzername oder Passwort ist falsch.</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_AUTO_LOGIN</source>
        <translation>Automatisch anmelden</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_ENTER_ACCOUNT</source>
        <translation>Telefonnummer oder E-Mail-Adresse eingeben</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_ENTER_PASSWORD</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_LOGIN</source>
        <translation>Bitte melden Sie sich an</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_REMEMBER_PASSWORD</source>
        <translation>Passwort speichern</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_TIME_OUT</source>
        <translation>Keine Verbindung zum Server.</translation>
    </message>
    <message>
        <source>LOGOUT_DIALOG_TIPS</source>
        <translation>Möchten Sie sich vom aktuellen Konto abmelden?</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_FILE</source>
        <translation>Cloud-Dateien</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_SELECT_LAST_DEVICE</source>
        <translation>Zuletzt verwendetes Gerät auswählen</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_SELECT_TIME</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_DEVICE</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_LOGIN_TIME</source>
        <translation>Anmeldezeit</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_MAC</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>LEDGER_ADD_TASK</source>
        <translation>Auftrag hinzufügen</translation>
    </message>
    <message>
        <source>LEDGER_ANALYSIS_OBJECTS_TWO_LEAST</source>
        <translation>Analyseobjekte (mindestens 2)</translation>
    </message>
    <message>
        <source>LEDGER_AUTOTRACE</source>
        <translation>Automatische Kontur</translation>
    </message>
    <message>
        <source>LEDGER_MODIFY_TASK</source>
        <translation>Auftrag bearbeiten</translation>
    </message>
    <message>
        <source>LEDGER_NEW_TASK</source>
        <translation>Neuer Auftrag</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_ENTER_TASK_LOCATION</source>
        <translation>Bitte geben Sie den Auftragsort ein …</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_ENTER_TASK_NAME</source>
        <translation>Bitte geben Sie den Auftragsnamen ein …</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_SELECT_ALBUM</source>
        <translation>Bitte wählen Sie ein Album</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_SELECT_TASK_TIPS</source>
        <translation>Bitte wählen Sie vor dem Hochladen einen Auftrag aus.</translation>
    </message>
    <message>
        <source>LEDGER_SAVE_AND_CONTINUE</source>
        <translation>Speichern und weiter</translation>
    </message>
    <message>
        <source>LEDGER_SELECT_ALBUM</source>
        <translation>Ausgewähltes Album</translation>
    </message>
    <message>
        <source>LEDGER_SELECT_DATE</source>
        <translation>Datum auswählen</translation>
    </message>
    <message>
        <source>LEDGER_SYNC_UPLOAD_TASK</source>
        <translation>Auftrag synchronisieren und hochladen</translation>
    </message>
    <message>
        <source>LEDGER_TASK_ALBUM_LIST</source>
        <translation>Alben des Auftrags</translation>
    </message>
    <message>
        <source>LEDGER_TASK_LOCATION</source>
        <translation>Auftragsort</translation>
    </message>
    <message>
        <source>LEDGER_TASK_NAME</source>
        <translation>Auftragsname</translation>
    </message>
    <message>
        <source>LEDGER_TASK_NAME_REPEAT_TIPS</source>
        <translation>Dieser Auftragsname ist bereits vorhanden. Bitte ändern Sie den Namen.</translation>
    </message>
    <message>
        <source>LEDGER_TASK_SAVE_FAIL</source>
        <translation>Der Auftrag konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>LEDGER_TASK_TIME</source>
        <translation>Auftragszeit</translation>
    </message>
    <message>
        <source>LEDGER_TASK_UPLOAD_FAIL_TIPS</source>
        <translation>Hochladen fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>LEDGER_TASK_UPLOAD_SUCCESS_TIPS</source>
        <translation>Erfolgreich hochgeladen.</translation>
    </message>
    <message>
        <source>LEDGER_TITLE</source>
        <translation>Aufträge synchronisieren</translation>
    </message>
    <message>
        <source>LEDGER_WAIT_SYNC_TASK</source>
        <translation>Zu synchronisierende Aufträge</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_CUSTOM_MODE</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_FILE_INPUT_ERROR1</source>
        <translation>Es können höchstens 100 Dateien auf einmal importiert werden.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_FILE_INPUT_ERROR2</source>
        <translation>Dieser Ordner enthält bereits 600 Bilder, es können keine weiteren hinzugefügt werden.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_GENERATE_IMAGE_TREND</source>
        <translation>Trend erstellen</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_GENERATE_PANORAMA</source>
        <translation>Panorama erstellen</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_IMAGE_SPLIT</source>
        <translation>Bilder zusammenfügen</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_IMAGE_SPLIT_TIPS</source>
        <translation>Nachbarbilder sollten sich um mindestens 30 % überlappen.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_LOAD_PROGRESS</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_MODE</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_PRECISE_MODE</source>
        <translation>Präzise</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_REBUILD_IMAGE</source>
        <translation>Bild rekonstruieren</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_RECENT_FILE_INPUT</source>
        <translation>Zuletzt geöffnete Ordner</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_SEARCH</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_SHOW_BROWSER</source>
        <translation>Bildbrowser anzeigen</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_SPLICE_PROGRESS</source>
        <translation>%1 / %2 Bilder gelesen, Bilder werden zusammengefügt …</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_SUPER_REBUILD</source>
        <translation>Superauflösung</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_LOADIMAG_ERROR</source>
        <translation>Es konnte kein Bild geladen werden.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_MODULE_MISSING</source>
        <translation>Das Superauflösungsmodul konnte nicht geladen werden, daher kann das Bild nicht rekonstruiert werden. Die Programmdatei %1 fehlt oder ist beschädigt. Installieren Sie Calorix neu, um sie wiederherzustellen.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_OPEN_IMAGE_ERROR</source>
        <translation>Das Bild konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_SAVE_ERROR</source>
        <translation>Es gibt kein Ergebnis zum Speichern.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR1</source>
        <translation>Die Bilder sind nicht vom gleichen Typ.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR2</source>
        <translation>Die Bilder haben nicht die gleiche Größe.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR3</source>
        <translation>Die Temperaturdaten eines Bildes konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR4</source>
        <translation>Die Rohdaten eines Bildes konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR5</source>
        <translation>Zusammengefügte oder fusionierte Bilder können nicht erneut zusammengefügt werden.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_FAIL</source>
        <translation>Zusammenfügen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_FAIL_MODULE</source>
        <translation>Das Modul zum Zusammenfügen konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_FAIL_OPEN</source>
        <translation>Weniger als zwei der Bilder konnten geöffnet werden.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_FAIL_OVERLAP</source>
        <translation>Ein Bild hat zu wenig gemeinsamen Bildinhalt mit den anderen, um eingefügt zu werden. Benachbarte Bilder sollten sich um mindestens ein Zehntel ihrer Fläche überlappen, am besten um ein Drittel.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_FAIL_SIZE</source>
        <translation>Das Panorama wäre größer als 8192 x 8192 Pixel.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_SAVE_ERROR</source>
        <translation>Es gibt kein zusammengefügtes Bild zum Speichern.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_EXPORT_ERROR</source>
        <translation>Bitte wählen Sie mindestens eine Kurve für den Export aus.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_EXPORT_REPLACE</source>
        <translation>Eine Datei mit diesem Namen und der angehängten Endung ist bereits vorhanden. Ersetzen?</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR1</source>
        <translation>Diese Zelle enthält kein Bild.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR2</source>
        <translation>Bitte fügen Sie mindestens zwei Bilder hinzu.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR4</source>
        <translation>Einige Bilder haben dieselbe Aufnahmezeit, daher folgt der Trend der Reihenfolge der Zellen.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_NO_DATA</source>
        <translation>Für diese Bilder konnten keine Temperaturen dargestellt werden:</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TREND_ANALYSE</source>
        <translation>Trendanalyse</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TREND_DATE_SORE</source>
        <translation>Nach Aufnahmezeit sortieren</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ADD_KEY_COLOR</source>
        <translation>Farbpunkt hinzufügen</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AMBER_TYPE</source>
        <translation>Bernstein</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ANALYSE_BATCH</source>
        <translation>Stapelanalyse</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ANALYSE_OBJECT</source>
        <translation>Analyseobjekte</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ARCTIC_TYPE</source>
        <translation>Arktis</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AUDIO_NOTES</source>
        <translation>Sprachnotiz</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AUDIO_NOTES_NOT_WAVE</source>
        <translation>Diese Sprachnotiz kann nicht abgespielt werden: Sie ist kein WAVE-Ton.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AUDIO_NOTES_NOT_WRITTEN</source>
        <translation>Die Sprachnotiz kann nicht abgespielt werden: Es konnte keine temporäre Datei dafür geschrieben werden.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BLACK_HOT</source>
        <translation>Schwarz-heiß</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BLUE_HOT</source>
        <translation>Blau-heiß</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BODY_DRT</source>
        <translation>Körper-DRT</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CANCEL_COLLECT</source>
        <translation>Aus Favoriten entfernt</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLLECT_SUCCESS</source>
        <translation>Zu Favoriten hinzugefügt</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_BLUE</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_CODE</source>
        <translation>Farbcode</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_CYAN</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_GREEN</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_MAGENTA</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_ORANGE</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_RED</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_SPRING_GREEN</source>
        <translation>Frühlingsgrün</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_SQUARE</source>
        <translation>Sättigung und Helligkeit</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_VIOLET</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_YELLOW</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_NEW_PALETTE</source>
        <translation>Neue eigene Palette</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_ADD</source>
        <translation>Eigene Palette hinzufügen</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_FIVE</source>
        <translation>Eigene 5</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_FOUR</source>
        <translation>Eigene 4</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_ONE</source>
        <translation>Eigene 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_THREE</source>
        <translation>Eigene 3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_TITLE</source>
        <translation>Eigene Palette</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_TWO</source>
        <translation>Eigene 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DATA_DIAGRAM</source>
        <translation>Liniendiagramm</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DATA_HISTOGRAM</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DEFINE_TYPE</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DELETE_KEY_COLOR</source>
        <translation>Farbpunkt löschen</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DIAGRAM_ERROR</source>
        <translation>Das Temperaturprofil konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_DATA</source>
        <translation>Datenexport</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_FAIL</source>
        <translation>Diese Dateien konnten nicht geschrieben werden:</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_DONE</source>
        <translation>Exportiert nach %1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_REPORT</source>
        <translation>Berichtsexport</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_FULL_TEMP_MATRIX</source>
        <translation>Temperaturmatrix (gesamtes Bild)</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_GREEN_HOT</source>
        <translation>Grün-heiß</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HIGH_LIGHT</source>
        <translation>Hervorhebung</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HISTOGRAM_ERROR</source>
        <translation>Das Histogramm konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HOT_IRON</source>
        <translation>Glühendes Eisen</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ICE_FIRE</source>
        <translation>Eis und Feuer</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_FUSION</source>
        <translation>Bildfusion</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_INPUT</source>
        <translation>Bildimport</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_SAVE</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_SAVEAS</source>
        <translation>Bild speichern unter</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IN_LIST</source>
        <translation>Dieses Bild ist bereits in der Liste.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IRON_RED</source>
        <translation>Eisenrot</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_BOTH_ENDS</source>
        <translation>Ober- und unterhalb der beiden Temperaturen</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_COLOR</source>
        <translation>Bandfarbe</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_HIGH</source>
        <translation>Oberhalb der oberen Temperatur</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_LOW</source>
        <translation>Unterhalb der unteren Temperatur</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_MIDDLE</source>
        <translation>Zwischen den beiden Temperaturen</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_NONE</source>
        <translation>Keine Isotherme</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_OTHER_COLOR</source>
        <translation>Farbe des unteren Bandes</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_SLIDER</source>
        <translation>Isothermen-Temperaturen</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ITEM_ALTITUDE</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_KEY_COLORS</source>
        <translation>Farbpunkte</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_LAVA_TYPE</source>
        <translation>Fulgurit</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MAPPING_SLIDER</source>
        <translation>Temperaturspanne</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_CARE</source>
        <translation>Medizin</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_ONE</source>
        <translation>Medizin 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_TWO</source>
        <translation>Medizin 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_ZERO</source>
        <translation>Medizin 0</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_AVERAGE</source>
        <translation>Name und Mittelwert</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_HIGH</source>
        <translation>Name und Maximum</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_LOW</source>
        <translation>Name und Minimum</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NO_OBJECT</source>
        <translation>Es sind keine Analyseobjekte vorhanden.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_OBJECT_DATA</source>
        <translation>Objektdaten</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_OPEN_FAIL</source>
        <translation>Ungültiges Bild.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_POINT_DESCRIPTION</source>
        <translation>Beschreibung der Bildregistrierung:</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_POS_NOTES</source>
        <translation>Ortsnotiz</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_POS_NOTES_NO_MAP</source>
        <translation>Es ist keine Webkarte zur Anzeige der Position eingerichtet. Tragen Sie den Host der Karte als geocoder_host in der Gruppe WebMap von %1 ein (während Calorix geschlossen ist).</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_CONTRAST</source>
        <translation>Regenbogen Hochkontrast</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_ONE</source>
        <translation>Regenbogen 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_THREE</source>
        <translation>Regenbogen 3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_TWO</source>
        <translation>Regenbogen 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_TYPE</source>
        <translation>Regenbogen</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RECT_TEMP_MATRIX</source>
        <translation>Temperaturmatrix (Bereich)</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RED_HOT</source>
        <translation>Rot-heiß</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RESET</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_REVERSE_ICE_FIRE</source>
        <translation>Eis und Feuer invertiert</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SAVE_FAIL</source>
        <translation>Das Bild konnte nicht gespeichert werden. Die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SAVING</source>
        <translation>Das Bild wurde geändert. Speichern?</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SCALE_HIDE</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SELECT_PALETTE</source>
        <translation>Palette auswählen</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SEPIA_TYPE</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_AVERAGE</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_HIGH</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_LOW</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_NAME</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_STEPS_TYPE</source>
        <translation>Stufen</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TEMPER_LINE</source>
        <translation>Isotherme</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TEXT_NOTES</source>
        <translation>Textnotiz</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_THREED_MODE</source>
        <translation>3D-Ansicht</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TIEM_POSITION</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_ONE</source>
        <translation>Tönung 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_THREE</source>
        <translation>Tönung 3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_TWO</source>
        <translation>Tönung 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_TYPE</source>
        <translation>Tönung</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_WHITE_HOT</source>
        <translation>Weiß-heiß</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_WINTER_TYPE</source>
        <translation>Winter</translation>
    </message>
    <message>
        <source>IMAGE_CANNOT_FIND_FILE</source>
        <translation>Die Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>IMAGE_CANNOT_FIND_SAVE_FILE</source>
        <translation>Die zu speichernde Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>IMAGE_CONTOUR_MODULE_MISSING</source>
        <translation>Das Konturmodul konnte nicht geladen werden, daher kann keine Kontur gefunden werden. Die Programmdatei %1 fehlt oder ist beschädigt. Installieren Sie Calorix neu, um sie wiederherzustellen.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_APP_NEXT_PROCESS</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_IMAGE_TIP</source>
        <translation>Dieses Bild enthält kein Realbild für die Fusion.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_ITEM_GUIDE</source>
        <translation>Assistent für die Bildfusion</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_ITEM_TIP</source>
        <translation>1. Klicken Sie auf die Schaltfläche des ersten Punkts und markieren Sie anschließend dieselbe Stelle im Realbild und im Infrarotbild;
2. Setzen Sie auf diese Weise alle Registrierungspunkte und klicken Sie dann zum Fusionieren auf »Weiter«;
3. Um die Koordinaten der Punkte zu ändern, klicken Sie auf »Zurück« und wiederholen Schritt 1; klicken Sie abschließend auf »Weiter« und dann auf »Bild speichern«.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_MODULE_MISSING</source>
        <translation>Das Fusionsmodul konnte nicht geladen werden, daher können die Bilder nicht fusioniert werden. Die Programmdatei %1 fehlt oder ist beschädigt. Installieren Sie Calorix neu, um sie wiederherzustellen.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_ONE</source>
        <translation>Punkt 1</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_ONE_LINE</source>
        <translation>Die drei Punkte liegen fast auf einer Linie. Verteilen Sie sie über das Bild.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_SHARED_LINE</source>
        <translation>Die Punkte %1 und %2 liegen in derselben Zeile oder Spalte. Geben Sie jedem Punkt in beiden Bildern eine eigene Zeile und Spalte.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_THREE</source>
        <translation>Punkt 3</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_TIP</source>
        <translation>Bitte wählen Sie die richtige Position des Punkts.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_TWO</source>
        <translation>Punkt 2</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_WARDNING_TIP</source>
        <translation>Bilder können nicht überschrieben werden.</translation>
    </message>
    <message>
        <source>IMAGE_HISTOGRAM_OBJECT_INVALID</source>
        <translation>Für dieses Analyseobjekt gibt es kein Diagramm.</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_LENS</source>
        <translation>Objektiv</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_MARK</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_TITLE</source>
        <translation>Bildinformationen</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_DEVICE_SN</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_DEVICE_TYPE</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_EMISS_TYPE</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_FILE_SIZE</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_IR_RESOLUTION</source>
        <translation>Infrarot-Auflösung</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MEASURE_AREA</source>
        <translation>Messfläche</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MEASURE_RANGE</source>
        <translation>Messbereich</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MODIFY_TIME</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_SHOOT_TIME</source>
        <translation>Aufnahmezeit</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_VL_RESOLUTION</source>
        <translation>Realbild-Auflösung</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_ATMOS_TRANSMISSIVITY</source>
        <translation>Atmosphärische Transmission</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_BAR_EMISSIVITY</source>
        <translation>Emissionsgrad</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_BAR_TITLE</source>
        <translation>Infrarotparameter</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_FULL_DISTANCE</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_LIGHT_TRANSMISSIVITY</source>
        <translation>Transmission der Optik</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_REFLECT_TEMPER</source>
        <translation>Reflektierte Temperatur</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_RELATIVE_HUMIDITY</source>
        <translation>Relative Luftfeuchte</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_AVG_TEMPER</source>
        <translation>Mittlere Temperatur</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_BAR_TITLE</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_CENTER_TEMPER</source>
        <translation>Temperatur Bildmitte</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_MAX_TEMPER</source>
        <translation>Maximale Temperatur</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_MIN_TEMPER</source>
        <translation>Minimale Temperatur</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_AREA_DIMMING</source>
        <translation>Palette an Objekt anpassen</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_CANVAS</source>
        <translation>Bild und Analyseobjekte</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DELETE_ALL</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DELETE_SELECT</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_DLINE</source>
        <translation>Temperaturdifferenz-Linie</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_ELLIPSE</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_POINT</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_POLYGON</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_RECT</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_SLINE</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_DIAGONAL</source>
        <translation>Diagonal spiegeln</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_HORIZONTAL</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_VERTICALLY</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_ITEM_COLLECT</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_ITEM_SELECT</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_REDO</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_RESET_SIZE</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_STROKE_TOOL</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE</source>
        <translation>Drei Phasen</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE_A</source>
        <translation>Phase A</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE_B</source>
        <translation>Phase B</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE_C</source>
        <translation>Phase C</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_TURN_LEFT</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_TURN_RIGHT</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_UNDO</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ADHESIVE_TAPE</source>
        <translation>Klebeband</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ALUMINUM</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ASPHALT</source>
        <translation>Asphalt</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BLACK_ALUMINUM</source>
        <translation>Aluminium, schwarz</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BLACK_PAPER</source>
        <translation>Papier, schwarz</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BRICK</source>
        <translation>Ziegel</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_CAST_IRON</source>
        <translation>Gusseisen</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_CONCRETE</source>
        <translation>Beton</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_COPPER</source>
        <translation>Kupfer</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_COPPER_OXIDE</source>
        <translation>Kupferoxid</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_GYPSUM</source>
        <translation>Gips</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_PAINT</source>
        <translation>Lack</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_PLASTIC</source>
        <translation>Kunststoff</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_POLY_CARBONATE</source>
        <translation>Polycarbonat</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_RUBBER</source>
        <translation>Gummi</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_RUST</source>
        <translation>Rost</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_SKIN</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_SOIL</source>
        <translation>Erdreich</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_STAINLESS_STEEL</source>
        <translation>Edelstahl</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_WATER</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_WOOD</source>
        <translation>Holz</translation>
    </message>
    <message>
        <source>THREE_DIMEN_FAIL_TIP</source>
        <translation>Die 3D-Ansicht konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>THREE_DIMEN_RESER_PERSPECTIVE</source>
        <translation>Ansicht zurücksetzen</translation>
    </message>
    <message>
        <source>THREE_DIMEN_TIP_TEXT</source>
        <translation>Hinweise:
1. Halten Sie die rechte Maustaste gedrückt und bewegen Sie die Maus, um die Ansicht zu drehen;
2. Drehen Sie das Mausrad, um die Ansicht zu vergrößern oder zu verkleinern.</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_DATA_ANALYSIS</source>
        <translation>Datenanalyse:</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_EDIT_TEMPERATURES</source>
        <translation>Temperaturen bearbeiten</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_EDIT_SUGGESTION</source>
        <translation>Empfehlung bearbeiten</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL</source>
        <translation>Schweregrad:</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_ERROR</source>
        <translation>Störung</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_HIGH</source>
        <translation>Dringender Mangel</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_LOW</source>
        <translation>Allgemeiner Mangel</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_MID</source>
        <translation>Schwerer Mangel</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_NOTHING</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT</source>
        <translation>Empfehlung:</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_1</source>
        <translation>Es wird empfohlen, eine Strom-Spannungs-Kennlinienmessung oder eine Teilentladungsprüfung durchzuführen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_2</source>
        <translation>Es wird empfohlen, den Verlustfaktor zu messen und eine Ölgasanalyse durchzuführen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_3</source>
        <translation>Es wird empfohlen, eine Kennlinienmessung oder eine Teilentladungsprüfung durchzuführen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_4</source>
        <translation>Es wird empfohlen, Verlustfaktor, Ölgasanalyse, Leerlaufverhalten usw. zu prüfen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_5</source>
        <translation>Es wird empfohlen, den Verlustfaktor zu prüfen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_6</source>
        <translation>Es wird empfohlen, den Verbundisolator erneut zu prüfen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_1</source>
        <translation>Es wird empfohlen, den Befund zu überprüfen und den Mangel am Betriebsmittel sofort zu beseitigen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_2</source>
        <translation>Es wird empfohlen, den Übergangswiderstand zu überprüfen und den Mangel am Betriebsmittel sofort zu beseitigen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_3</source>
        <translation>Es wird empfohlen, die Sicherung zu überprüfen und den Mangel am Betriebsmittel sofort zu beseitigen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_4</source>
        <translation>Es wird empfohlen, den Verlustfaktor zu überprüfen und den Mangel am Betriebsmittel sofort zu beseitigen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_5</source>
        <translation>Es wird empfohlen, die Ölgasanalyse und das Ansprechen des Buchholzrelais (Gaswarnung) zu überprüfen und die Beseitigung des Mangels sofort zu veranlassen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_1</source>
        <translation>Es wird empfohlen, den Befund zu dokumentieren und eine planmäßige Wartung vorzusehen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_2</source>
        <translation>Es wird empfohlen, den Befund zu dokumentieren, den Übergangswiderstand zu überprüfen und eine planmäßige Wartung vorzusehen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_3</source>
        <translation>Es wird empfohlen, den Befund zu dokumentieren, die Sicherung zu überprüfen und eine planmäßige Wartung vorzusehen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_4</source>
        <translation>Es wird empfohlen, den Befund zu dokumentieren, den Verlustfaktor zu überprüfen und eine planmäßige Wartung vorzusehen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_5</source>
        <translation>Es wird empfohlen, den Befund zu dokumentieren und die Ölgasanalyse sowie das Ansprechen des Buchholzrelais (Gaswarnung) zu überprüfen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_6</source>
        <translation>Es wird empfohlen, die Porzellanisolatoren genau nachzumessen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_1</source>
        <translation>Es wird empfohlen, den Befund zu dokumentieren, zu überprüfen und einen Wartungsplan aufzustellen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_2</source>
        <translation>Es wird empfohlen, den Befund zu dokumentieren, den Übergangswiderstand zu überprüfen und einen Wartungsplan aufzustellen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_3</source>
        <translation>Es wird empfohlen, den Befund zu dokumentieren, die Sicherung zu überprüfen und einen Wartungsplan aufzustellen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_4</source>
        <translation>Es wird empfohlen, den Befund zu dokumentieren, den Verlustfaktor zu überprüfen und einen Wartungsplan aufzustellen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_5</source>
        <translation>Es wird empfohlen, die Ölgasanalyse und das Ansprechen des Buchholzrelais (Gaswarnung) zu überprüfen und eine Wartung einzuplanen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE</source>
        <translation>Fehlerart:</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_1</source>
        <translation>Schlechter Kontakt</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_10</source>
        <translation>Beschädigung, Lockerung, Wassereintritt</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_11</source>
        <translation>Feuchtigkeit, Alterung, Anomalie</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_2</source>
        <translation>Kernschluss</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_3</source>
        <translation>Verlustfaktor zu hoch</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_4</source>
        <translation>Sicherung unterdimensioniert</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_5</source>
        <translation>Erhöhte Kernverluste</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_6</source>
        <translation>Magnetischer Streufluss</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_7</source>
        <translation>Teilweiser Kernschluss</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_8</source>
        <translation>Kriechstrom durch Verschmutzung des Isolators</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_9</source>
        <translation>Erwärmung des Isolators</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT</source>
        <translation>Betriebsmittel:</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_1</source>
        <translation>Verbindung von Metallteilen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_10</source>
        <translation>Stromrichterventil (HGÜ)</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_10_1</source>
        <translation>Drosselspule</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_11</source>
        <translation>Transformator</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_11_1</source>
        <translation>Kessel</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12</source>
        <translation>Trockentransformator, Erdungstransformator, Reihendrossel, Paralleldrossel (Isolierstoffklasse F)</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12_1</source>
        <translation>Kern</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12_2</source>
        <translation>Wicklung</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13</source>
        <translation>Spannungswandler (einschließlich kapazitiver Spannungswandler)</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13_1</source>
        <translation>10 kV, Gießharz</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13_2</source>
        <translation>Ölisoliert</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_14</source>
        <translation>Koppelkondensator</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_14_1</source>
        <translation>Ölisoliert</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_15</source>
        <translation>Phasenschieberkondensator</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_16</source>
        <translation>Hochspannungsdurchführung</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_17</source>
        <translation>Zinkoxid-Überspannungsableiter</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18</source>
        <translation>Isolator</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18_1</source>
        <translation>Porzellanisolator</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18_2</source>
        <translation>Verbundisolator</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_19</source>
        <translation>Kabelendverschluss</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_1_1</source>
        <translation>Verbinder und Klemme</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2</source>
        <translation>Leiterseilverbinder</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_1</source>
        <translation>Abspannklemme</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_2</source>
        <translation>Pressverbinder</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_3</source>
        <translation>Reparaturhülse</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_4</source>
        <translation>Parallelrillenklemme</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_5</source>
        <translation>Stromschlaufenklemme</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_6</source>
        <translation>T-Klemme</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_7</source>
        <translation>Geräteklemme</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3</source>
        <translation>Trennschalter</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3_1</source>
        <translation>Drehkopf</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3_2</source>
        <translation>Schaltmesser</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_4</source>
        <translation>Verbindung von Betriebsmitteln und Metallteilen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_4_1</source>
        <translation>Verbinder und Klemme</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_5</source>
        <translation>Metallleiter</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6</source>
        <translation>Leistungsschalter</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6_1</source>
        <translation>Beweglicher und fester Kontakt</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6_2</source>
        <translation>Mittelkontakt</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7</source>
        <translation>Stromwandler</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_1</source>
        <translation>Innere Verbindung</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_2</source>
        <translation>10 kV, Gießharz</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_3</source>
        <translation>Ölisoliert</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_8</source>
        <translation>Durchführung</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_8_1</source>
        <translation>Durchführungskopf</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_9</source>
        <translation>Kondensator</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_9_1</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_FOCUS</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_SCREENSHOT</source>
        <translation>Auto-Screenshot</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_TYPE</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECTED_TIME</source>
        <translation>Verbindungsdauer</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_BREAK</source>
        <translation>Die Verbindung wurde getrennt.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_DEVICE</source>
        <translation>Gerät verbinden</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_FAILED</source>
        <translation>Die Verbindung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_NAME</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_TYPE</source>
        <translation>Verbindungsart</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONTRAST_TEMPER</source>
        <translation>Temperaturvergleich</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONTROL_DEVICE</source>
        <translation>Gerätesteuerung</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CREATE_OBJECT</source>
        <translation>Bitte erstellen Sie zuerst ein Analyseobjekt.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DATA_FUNCTION</source>
        <translation>Datenart</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DATA_OBJECT_SELECT</source>
        <translation>Objekte auswählen</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_CONNECTED</source>
        <translation>Gerät verbunden</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_DISCONNECT</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_NOTCONNECTED</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_EXPORT_POS</source>
        <translation>Exportieren nach</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_EXPORT_TYPE</source>
        <translation>Exportformat</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FAR_FOCUS</source>
        <translation>Fokus fern</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FOCUS_CONTROL</source>
        <translation>Fokussteuerung</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FRAME_TYPE</source>
        <translation>Zeitgesteuert</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_ALARM</source>
        <translation>Oberer Alarm</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_LOW_ALARM</source>
        <translation>Oberer und unterer Alarm</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_TEMPER</source>
        <translation>Obere Temperatur</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_IMAGE_COUNT</source>
        <translation>Anzahl Bilder</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_INVALID_ADDRESS</source>
        <translation>Ungültige Adresse.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_INVALID_VIDEO</source>
        <translation>Die Videodatei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_LOW_ALARM</source>
        <translation>Unterer Alarm</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_LOW_TEMPER</source>
        <translation>Untere Temperatur</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_COMPEN</source>
        <translation>Manuelle Kompensation</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_SCENE</source>
        <translation>Szenenkorrektur</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_SHUTTER</source>
        <translation>Shutter-Korrektur</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MEAR_FOCUS</source>
        <translation>Fokus nah</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_NO_ALARM</source>
        <translation>Kein Alarm</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_CURVE</source>
        <translation>Objektkurve</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_FULL</source>
        <translation>Es können keine weiteren Objekte hinzugefügt werden.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_NAME</source>
        <translation>Objektname</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_TEMPER</source>
        <translation>Objekttemperatur</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_TYPE</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_DISTANCE</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_EMISSIVITY</source>
        <translation>Emissionsgrad</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_HUMIDITY</source>
        <translation>Luftfeuchte</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_BOTTOM</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_CENTER</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_LEFT</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_RIGHT</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_TOP</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OPEN_RECORD</source>
        <translation>Aufnahme öffnen</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OPEN_VIDEO_FAILED</source>
        <translation>Das Video konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_HUE</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_LIGHT</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_SATURATION</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PATH_BROWSER</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PAUSE_PLAYING</source>
        <translation>Wiedergabe anhalten</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PLAY_POSITION</source>
        <translation>Wiedergabeposition</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PLAY_SPEED</source>
        <translation>Wiedergabetempo</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_FILE</source>
        <translation>Aufnahmedatei</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_SUCCESS</source>
        <translation>Aufnahme gespeichert</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_REFLECT_TEMPER</source>
        <translation>Reflektierte Temperatur</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SAVE_IMAGE</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_FAILED</source>
        <translation>Der Screenshot ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_PATH</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_SUCCESS</source>
        <translation>Screenshot gespeichert</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SELECT_ALL_OBJECT</source>
        <translation>Alle Objekte auswählen</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SELECT_OBJECT</source>
        <translation>Bitte wählen Sie ein Objekt aus.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SHOW_POSITION</source>
        <translation>Anzeigeposition</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SPACE_TIME</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_CAPTURE</source>
        <translation>Erfassung starten</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_PLAYING</source>
        <translation>Wiedergabe starten</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_RECORDING</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_TIME</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_CAPTURE</source>
        <translation>Erfassung beenden</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_RECORDING</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_START_STALLED</source>
        <translation>Die Aufnahme konnte nicht gestartet werden: Der Datenträger oder die Netzwerkfreigabe ihres Ordners hat nicht geantwortet. Prüfen Sie ihn und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_START_FAILED</source>
        <translation>Die Aufnahme konnte nicht gestartet werden: Ihre Dateien konnten in diesem Ordner nicht angelegt werden. Prüfen Sie, ob in den Ordner geschrieben werden kann, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_STOP_STALLED</source>
        <translation>Die Aufnahme wurde beendet; ihre Dateien konnten nicht abgeschlossen werden: Der Datenträger oder die Netzwerkfreigabe ihres Ordners hat nicht geantwortet. Sie werden abgeschlossen, wenn er antwortet, solange Calorix geöffnet ist.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_STOP_FAILED</source>
        <translation>Die Aufnahme wurde beendet; ihre Dateien konnten nicht abgeschlossen werden: Das Schreiben in ihren Ordner ist fehlgeschlagen (der Datenträger ist vielleicht voll). Sie lassen sich bis zu der Stelle abspielen, an der das Schreiben endete.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_ENDED_SLOW</source>
        <translation>Die Aufnahme wurde beendet: Der Datenträger oder die Netzwerkfreigabe ihres Ordners kam mit der Kamera nicht mit. Ihre Dateien erhalten jedes bis dahin aufgenommene Bild, sobald der Datenträger aufholt.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_ENDED_SILENT</source>
        <translation>Die Aufnahme wurde beendet: Der Datenträger oder die Netzwerkfreigabe ihres Ordners antwortet nicht mehr. Ihre Dateien erhalten jedes bis dahin aufgenommene Bild, wenn er antwortet, solange Calorix geöffnet ist.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_ENDED_FULL</source>
        <translation>Die Aufnahme wurde beendet: Der Datenträger ihres Ordners ist voll. Ihre Dateien lassen sich bis zu der Stelle abspielen, an der das Schreiben endete.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_ENDED_FAILED</source>
        <translation>Die Aufnahme wurde beendet: Das Schreiben in ihren Ordner ist fehlgeschlagen. Ihre Dateien lassen sich bis zu der Stelle abspielen, an der das Schreiben endete.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_STOP_EMPTY</source>
        <translation>Die Aufnahme wurde beendet, bevor sie ein Bild enthielt: Ihre Dateien lassen sich nicht abspielen.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_TIME</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TAKE_PICTURE</source>
        <translation>Bild aufnehmen</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TEMPER_ALARM</source>
        <translation>Temperaturalarm</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TEMPER_CURVE</source>
        <translation>Temperaturkurve</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TIME_SPACE</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TRY_FALLBACK_ADDRESS</source>
        <translation>Unter %1 hat keine Kamera geantwortet. Stattdessen %2 versuchen, die Adresse des kameraeigenen Hotspots?</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TYPE_CUSTOM</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TYPE_STANDARD</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_UNIT_SECOND</source>
        <translation>s</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_UNIT_SHEETS</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_VIDEO_PARAM</source>
        <translation>Videoinformationen</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_FOOTER</source>
        <translation>Fußzeile hinzufügen</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_HEADER</source>
        <translation>Kopfzeile hinzufügen</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_NUMBER</source>
        <translation>Seitenzahl hinzufügen</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_CENTRE</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_LEFT</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_RIGHT</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ANALYZE_OBJECT</source>
        <translation>Analyseobjekte:</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_CELL_SPAN</source>
        <translation>Zellbereich</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_CHART_PARAMS</source>
        <translation>Diagrammparameter</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_COMPARED_OBJECTS</source>
        <translation>Verglichene Objekte</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_DISPLAYED_CONTENTS</source>
        <translation>Angezeigte Inhalte</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_DISPLAYE_DATE_TIME</source>
        <translation>Datum und Uhrzeit anzeigen</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_FONT_BOLD</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_FONT_ITALIC</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_FONT_UNDERLINE</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_HORIZEN_MARGIN</source>
        <translation>Horizontaler Rand</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_PARAMS</source>
        <translation>Bildparameter</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE</source>
        <translation>Bildtyp</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_IR</source>
        <translation>Infrarot</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_NORMAL</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_VL</source>
        <translation>Realbild</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_INSERT_LOGO</source>
        <translation>Logo laden</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_DEFAULT</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_DUMMY</source>
        <translation>Platzhalterlogo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_POSITION</source>
        <translation>Logoposition</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_PAGE_MARGIN</source>
        <translation>Seitenrand</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_PAGE_PARAMS</source>
        <translation>Seitenparameter</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_RELATED_IMAGE</source>
        <translation>Zugehöriges Bild</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_SELECT_LOGO_PATH</source>
        <translation>Logo auswählen</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_SETTINGS</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_CELL_ATTRIBUTES</source>
        <translation>Zelleigenschaften</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_COLUMNS</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_PARAMS</source>
        <translation>Tabellenparameter</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_ROWS</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE</source>
        <translation>Tabellentyp</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_COMPARE</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_NORMAL</source>
        <translation>Einfache Tabelle</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_OBJECT</source>
        <translation>Objekttabelle</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_PARAM</source>
        <translation>Parametertabelle</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEMP_TYPE</source>
        <translation>Temperaturwert</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEXT_PARAMS</source>
        <translation>Textparameter</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_VERTICAL_MARGIN</source>
        <translation>Vertikaler Rand</translation>
    </message>
    <message>
        <source>REPORT_COVER_DATE</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>REPORT_COVER_DETAILS</source>
        <translation>Angaben zur Prüfung</translation>
    </message>
    <message>
        <source>REPORT_COVER_INSPECTOR</source>
        <translation>Prüfer</translation>
    </message>
    <message>
        <source>REPORT_COVER_SITE</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>REPORT_COVER_TITLE</source>
        <translation>Infrarot-Prüfbericht</translation>
    </message>
    <message>
        <source>REPORT_CREATE_REPORT_WARNING</source>
        <translation>Der Bericht konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP</source>
        <translation>Ein Bericht benötigt mindestens eine Seite.</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP2</source>
        <translation>Diese Seite löschen?</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP3</source>
        <translation>Der Bericht hat bereits ein Deckblatt. Ersetzen?</translation>
    </message>
    <message>
        <source>REPORT_EDIT_ADD_TEMPLATE</source>
        <translation>Vorlage hinzufügen</translation>
    </message>
    <message>
        <source>REPORT_EDIT_DELETE_SELECT</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>REPORT_EDIT_FILE_INPUT</source>
        <translation>Datei importieren</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_ARROW</source>
        <translation>Pfeil einfügen</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_IMAGE</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_TABLE</source>
        <translation>Tabelle einfügen</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_TEXT</source>
        <translation>Text einfügen</translation>
    </message>
    <message>
        <source>REPORT_EDIT_NEW_REPORT</source>
        <translation>Neuer Bericht</translation>
    </message>
    <message>
        <source>REPORT_EDIT_PRINT_REPORT</source>
        <translation>Bericht drucken</translation>
    </message>
    <message>
        <source>REPORT_EDIT_SAVEAS_REPORT</source>
        <translation>Bericht speichern unter</translation>
    </message>
    <message>
        <source>REPORT_EDIT_SAVE_REPORT</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_HISTORY_WARNING</source>
        <translation>Der Bericht konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_LEFT_OUT</source>
        <translation>Platzierte Bilder: %1. Ausgelassen: %2, da einige nicht als radiometrische Bilder gelesen werden konnten und der Bericht für die übrigen keine freien Plätze für Infrarotbilder mehr hat.</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_NO_PLACE</source>
        <translation>Platzierte Bilder: %1. Ausgelassen: %2, da der Bericht ab der angezeigten Seite keine freien Plätze für Infrarotbilder mehr hat. Fügen Sie Seiten hinzu, um sie zu platzieren.</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_UNREADABLE</source>
        <translation>Platzierte Bilder: %1. Ausgelassen: %2, da sie nicht als radiometrische Bilder gelesen werden konnten.</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING1</source>
        <translation>Keines der gewählten Bilder kann verwendet werden.</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING2</source>
        <translation>Auf der Seite ist kein freier Platz für ein Bild.</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING3</source>
        <translation>Die Bilddatei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>REPORT_INSERT_ARROW_LIMIT</source>
        <translation>Eine Seite enthält höchstens 10 Pfeile. Löschen Sie einen Pfeil, um einen weiteren zu zeichnen.</translation>
    </message>
    <message>
        <source>REPORT_LOCAL_IMAGE</source>
        <translation>Lokales Bild</translation>
    </message>
    <message>
        <source>REPORT_PAGE_FOOTER</source>
        <translation>Fußzeile</translation>
    </message>
    <message>
        <source>REPORT_PAGE_FOOTER_ADD</source>
        <translation>Fußzeilentext hinzufügen</translation>
    </message>
    <message>
        <source>REPORT_PAGE_HEADER</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <source>REPORT_PAGE_HEADER_ADD</source>
        <translation>Kopfzeilentext hinzufügen</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_DEFAULT</source>
        <translation>Neue Standardseite</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_LAST_TEMPLATE</source>
        <translation>Neue Seite aus letzter Vorlage</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_TEMPLATE</source>
        <translation>Neue Seite aus Vorlage</translation>
    </message>
    <message>
        <source>REPORT_PAGE_DELETE</source>
        <translation>Seite löschen</translation>
    </message>
    <message>
        <source>REPORT_PAGE_TEXT_LIMIT</source>
        <translation>Kopf- und Fußzeile fassen höchstens %1 Zeichen; was darüber hinausgeht, wird nicht übernommen.</translation>
    </message>
    <message>
        <source>REPORT_PLACEHOLDER_SMART_ANALYZE</source>
        <translation>Ergebnis der KI-Analyse</translation>
    </message>
    <message>
        <source>REPORT_PLACEHOLDER_TEXT_ELEMENT</source>
        <translation>Text eingeben</translation>
    </message>
    <message>
        <source>REPORT_PLACE_ELEMENT_OUTSIDE</source>
        <translation>Das Element kann hier nicht platziert werden: Es würde über die Seitenränder hinausragen (der rote Teil). Schieben Sie es weiter in die Seite hinein und klicken Sie erneut.</translation>
    </message>
    <message>
        <source>REPORT_PLACE_ELEMENT_OVERLAP</source>
        <translation>Das Element kann hier nicht platziert werden: Es würde ein anderes Element überlappen (der rote Teil). Schieben Sie es auf eine freie Stelle der Seite und klicken Sie erneut.</translation>
    </message>
    <message>
        <source>REPORT_RECENT_SAVE_REPORT</source>
        <translation>Zuletzt gespeicherte Berichte</translation>
    </message>
    <message>
        <source>REPORT_SAVE_CACHE_WARNING</source>
        <translation>Der Bericht wurde gespeichert, konnte aber nicht in die Liste der zuletzt gespeicherten Berichte aufgenommen werden.</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP</source>
        <translation>%1 wurde geändert. Speichern?</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP2</source>
        <translation>Der Bericht wurde gespeichert.</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP3</source>
        <translation>Der Bericht konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_COMPARE</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_NORMAL</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_NOTES</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_OBJECT</source>
        <translation>Analyseobjekte</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_PARAM</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_ADD_CONTENT</source>
        <translation>Inhaltsseite hinzufügen</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_ADD_COVER</source>
        <translation>Deckblatt hinzufügen</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_CONTENT_PAGE</source>
        <translation>Inhaltsseite</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_COVER_PAGE</source>
        <translation>Deckblatt</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_DEFAULT</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_DELETE_PAGE</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_EXPORT</source>
        <translation>Vorlage exportieren</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_EXPORT_WARNING</source>
        <translation>Die Vorlage konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_IMPORT</source>
        <translation>Vorlage importieren</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_IMPORT_STORE_WARNING</source>
        <translation>Die Vorlage konnte nicht im Vorlagenordner gespeichert werden.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_IMPORT_WARNING</source>
        <translation>Bitte wählen Sie eine mit diesem Programm erstellte Vorlage.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_MANAGE</source>
        <translation>Vorlagen verwalten</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_RENAME</source>
        <translation>Vorlage umbenennen</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_SELECT</source>
        <translation>Vorlage auswählen</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_SET_DEFAULT</source>
        <translation>Als Standard festlegen</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING1</source>
        <translation>Eine Seite mit Infrarotbildern kann kein Deckblatt sein.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING2</source>
        <translation>Eine Seite ohne Infrarotbilder kann keine Inhaltsseite sein.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING3</source>
        <translation>Die integrierten Vorlagen können nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_CONTENT_IMAGE</source>
        <translation>Bilder für Inhaltsseiten</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_CONTENT_PAGE</source>
        <translation>Inhaltsseite</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_COVER_PAGE</source>
        <translation>Deckblatt</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_EXPORT_FINISHED_TIPS</source>
        <translation>Die Berichte wurden exportiert.</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_EXPORT_MORE</source>
        <translation>Ein Bericht pro Bild</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_OVERWRITE_TIPS</source>
        <translation>Einige dieser Berichtsdateien sind bereits vorhanden. Ersetzen?</translation>
    </message>
    <message>
        <source>FAST_REPORT_SELECT_CONTENT_TIPS</source>
        <translation>Bitte wählen Sie eine Vorlage für die Inhaltsseite.</translation>
    </message>
    <message>
        <source>FAST_REPORT_SELECT_IMAGE_TIPS</source>
        <translation>Bitte fügen Sie Bilder für die Inhaltsseiten hinzu.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_ANALYZE_DEFAULT_POS</source>
        <translation>Beschriftungsort</translation>
    </message>
    <message>
        <source>SETTING_PAGE_ANALYZE_LINE_CUROUS</source>
        <translation>Cursor im Linienprofil</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_ANALYZEOBJ_POS_SHOW</source>
        <translation>Objektposition</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CHOOSE_FILE</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CUROUS_COLOR</source>
        <translation>Markerfarbe</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CUROUS_INFO</source>
        <translation>Markeranzeige</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_DEFAULT_LINK_LOCAL_FILE</source>
        <translation>Beim Löschen auch lokale Dateien entfernen</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_DISTANCE_UNIT_SETTING</source>
        <translation>Entfernungseinheit</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_EXPORT_FILE</source>
        <translation>Datei exportieren</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_EXPORT_SPECIAL_SETTING</source>
        <translation>Einstellungen exportieren</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_FONT_COLOR</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_FONT_SIZE</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_GLOBAL_CUROUS</source>
        <translation>Marker im Gesamtbild</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_HISTORY_RETRACT_NUM</source>
        <translation>Rückgängig-Schritte</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_IMPAORT_SPECIAL_SETTING</source>
        <translation>Einstellungen importieren</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_LANGUAGE_SETTING</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_ONEKEY_RECOVER</source>
        <translation>Alles zurücksetzen</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_PIC_CUROUS</source>
        <translation>Objektmarker</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_PRECISE_UNIT_SETTING</source>
        <translation>Anzeigegenauigkeit</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_RECOVER_FACTORY_SETTING</source>
        <translation>Werkseinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SETTING</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_LANGUAGE</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_PARAM</source>
        <translation>Systemparameter</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_UNIT</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_TEMP_UNIT_SETTING</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_CODE</source>
        <translation>Yard</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_INCH</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_METER</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_CHOOSE_MULTIPLE_OBJ</source>
        <translation>Mehrere Objekte auswählen</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_CLASH_AT_START</source>
        <translation>%1 war auch das Tastenkürzel von »%2«, daher hat diese Funktion ihr Standardkürzel %3 erhalten.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_CLASH_AT_START_NO_KEY</source>
        <translation>%1 war auch das Tastenkürzel von »%2«, daher hat diese Funktion jetzt kein Tastenkürzel.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_CUSTOM_DELETE</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_DEACTIVE</source>
        <translation>Tastenkürzel deaktivieren</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_AND_REASON</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_CUSTOM</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_MENU</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_NAME</source>
        <translation>Funktionsbereich</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_PIC_TOOLBAR</source>
        <translation>Bildwerkzeuge</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_REPORT_EDITBAR</source>
        <translation>Berichtswerkzeuge</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_VIDEO_TOOLBAR</source>
        <translation>Videowerkzeuge</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_NAME</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_KEY_HELD</source>
        <translation>%1 ist bereits das Tastenkürzel von »%2«.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_KEY_RESERVED</source>
        <translation>%1 ist für die Textbearbeitung reserviert und kann kein Tastenkürzel sein.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_NAME</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_NO_KEY</source>
        <translation>kein Tastenkürzel</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_OPERATE_TIPS1</source>
        <translation>Doppelklicken Sie auf eine Zelle der Spalte »Tastenkürzel« und drücken Sie dann die gewünschte Taste oder Tastenkombination.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_OPERATE_TIPS2</source>
        <translation>Ein Ausrufezeichen kennzeichnet ein bereits belegtes Tastenkürzel; ein Klick an eine andere Stelle stellt das vorherige Kürzel wieder her.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_CHOOSE_CUROUS</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_LINE</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_MARK</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_POINT</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_RECOVER_SIZE</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_RECOVER_DEFAULT_SETTING</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_ANALYZE_OBJ</source>
        <translation>Analyseobjekt einfügen</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_GRAPH</source>
        <translation>Liniendiagramm einfügen</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_HISTOGRAM</source>
        <translation>Histogramm einfügen</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_SETTING</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_NEXT_FRAME</source>
        <translation>Nächstes Einzelbild</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_PREV_FRAME</source>
        <translation>Vorheriges Einzelbild</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_SKIP_FRAME</source>
        <translation>Einzelbilder überspringen</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_START_OR_PAUSE</source>
        <translation>Wiedergabe/Pause</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_STOP</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_ENGLISH</source>
        <translation>English</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_FRENCH</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_GERMAN</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_HUNGARIAN</source>
        <translation>Magyar</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_ITALIAN</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_JAPANESE</source>
        <translation>にほんご</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_KOREAN</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_POLISH</source>
        <translation>Polski.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_PORTUGUESE</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_RUSSIAN</source>
        <translation>русский язык</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_SCHINESE</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_SPANISH</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_TCHINESE</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_TURKEY</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>SETTING_PAGE_MOUSE_CUROUS</source>
        <translation>Temperatur am Mauszeiger</translation>
    </message>
    <message>
        <source>SETTING_PAGE_PALETTE_SAVE</source>
        <translation>Palette speichern</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_AUTO_LOAD_INSIGHT</source>
        <translation>KI-Analyse automatisch laden</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DEFAULT_LOGO</source>
        <translation>Standardlogo</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DEFAULT_SETTING</source>
        <translation>Berichtsvorgaben</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DISTANCE</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_EMISS</source>
        <translation>Emissionsgrad</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_EXPORT_AUTO_SAVE</source>
        <translation>Bericht nach dem Export öffnen</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_OBJ_PARAM_INFO</source>
        <translation>Objektparameter</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_DATE</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_DEVTYPE</source>
        <translation>Gerätemodell</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_FILE_NAME</source>
        <translation>Bilddateiname</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_GPS</source>
        <translation>GPS-Position</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_PARAM_INFO</source>
        <translation>Bildparameter</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_TIME</source>
        <translation>Aufnahmeuhrzeit</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_REPORT_DATE</source>
        <translation>Berichtsdatum</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_REPORT_TIME</source>
        <translation>Berichtszeit</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_SAVE_FORMAT</source>
        <translation>Speicherformat</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_SETTING</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_TEMP_DIFF_INFO</source>
        <translation>Objektbeschriftung</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TEMP_CUROUS_MAX_MIN</source>
        <translation>Maximum und Minimum</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TEMP_UNIT_CELSIUS</source>
        <translation>Celsius (℃)</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TEMP_UNIT_FAHRENHEIT</source>
        <translation>Fahrenheit (℉)</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TEMP_UNIT_KELVIN</source>
        <translation>Kelvin (K)</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_EXPORT_FAIL</source>
        <translation>Die Einstellungen konnten nicht exportiert werden. Es wurde keine Datei geändert.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_EXPORT_REPLACE</source>
        <translation>Eine Einstellungsdatei mit diesem Namen und der Endung .db ist bereits vorhanden. Ersetzen?</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_HOTKEYS_NOT_TAKEN</source>
        <translation>Diese Tastenkürzel wurden nicht übernommen; die Funktionen behalten ihre bisherigen Kürzel:
%1
Die übrigen Einstellungen speichern?</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_IMPORT_FAIL</source>
        <translation>Diese Datei enthält keine verwendbaren Einstellungen. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_IMPORT_HOTKEYS_KEPT</source>
        <translation>Die Tastenkürzel der Datei für diese Funktionen fehlen, sind reserviert, doppelt vergeben oder ungültig und wurden nicht übernommen; jede Funktion hat das angezeigte Kürzel:
%1</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_IMPORT_PARTIAL</source>
        <translation>Diese Einstellungen fehlten in der Datei oder ihre Werte waren unlesbar oder außerhalb des zulässigen Bereichs und wurden nicht übernommen; jede behält ihren aktuellen Wert:
%1</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_IMPORT_UNREADABLE</source>
        <translation>Diese Datei kann nicht gelesen werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_KEY_NOT_ALLOWED</source>
        <translation>%1 kann kein Tastenkürzel sein: Ziffern, Satzzeichen und die Tasten zum Schreiben und Bearbeiten von Text sind nicht erlaubt.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_KEY_ALTGR</source>
        <translation>%1 kann kein Tastenkürzel sein: Mit AltGr schreibt eine Taste ein Zeichen der Tastaturbelegung. Wählen Sie eine Taste ohne AltGr.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_KEY_UNNAMED</source>
        <translation>Diese Taste hat keinen Namen, der auf jeder Tastaturbelegung gleich ist, und kann daher kein Tastenkürzel sein.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_UNREADABLE_AT_START</source>
        <translation>Das gespeicherte Tastenkürzel dieser Funktion war nicht lesbar, daher hat sie ihr Standardkürzel %1 erhalten.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_UNREADABLE_AT_START_NO_KEY</source>
        <translation>Das gespeicherte Tastenkürzel dieser Funktion war nicht lesbar, daher hat sie jetzt kein Tastenkürzel.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_FILTER_DB</source>
        <translation>Datenbankdateien (*.db)</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_RECOVER_FACTORY</source>
        <translation>Alle Einstellungen auf die Werkseinstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_RECOVER_FACTORY_SUCCESS</source>
        <translation>Werkseinstellungen wiederhergestellt</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_SAVE_FAIL</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden und behalten ihre vorherigen Werte.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_SAVING</source>
        <translation>Die Angaben wurden geändert. Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>HELP_PAGE_BACKGROUND_DOWNLOAD</source>
        <translation>后台下载</translation>
    </message>
    <message>
        <source>HELP_PAGE_FILTER_PDF</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>HELP_PAGE_CHECK_TIP</source>
        <translation>请稍后，正在检查更新......</translation>
    </message>
    <message>
        <source>HELP_PAGE_DOWNLOADING_UPDATE</source>
        <translation>正在下载更新......</translation>
    </message>
    <message>
        <source>HELP_PAGE_DOWNLOAD_DATA</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>HELP_PAGE_DOWNLOAD_FAIL</source>
        <translation>Das Handbuch konnte nicht gespeichert werden. Die gewählte Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>HELP_PAGE_DOWNLOAD_REPLACE</source>
        <translation>Eine Datei mit diesem Namen und der Endung .pdf ist bereits vorhanden. Ersetzen?</translation>
    </message>
    <message>
        <source>HELP_PAGE_ITREATION_INSTRUCTION</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>HELP_PAGE_LATEST_VERSION</source>
        <translation>当前已是最新版本</translation>
    </message>
    <message>
        <source>HELP_PAGE_LOCAL_SYSTEM_VERSION</source>
        <translation>Betriebssystem:</translation>
    </message>
    <message>
        <source>HELP_PAGE_MANUAL_MISSING</source>
        <translation>Das Benutzerhandbuch ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>HELP_PAGE_MONITOR_RESOLUTION</source>
        <translation>Bildschirm:</translation>
    </message>
    <message>
        <source>HELP_PAGE_NEW_VERSION</source>
        <translation>新版本</translation>
    </message>
    <message>
        <source>HELP_PAGE_NOW_VERSION</source>
        <translation>当前版本</translation>
    </message>
    <message>
        <source>HELP_PAGE_OPEN_LINK</source>
        <translation>Link öffnen</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_ADDRESS</source>
        <translation>Installationsordner:</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_LANGUAGE</source>
        <translation>Softwaresprache:</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_VERSION</source>
        <translation>Softwareversion:</translation>
    </message>
    <message>
        <source>HELP_PAGE_START_CHECK</source>
        <translation>启动时检查更新</translation>
    </message>
    <message>
        <source>HELP_PAGE_START_NOW</source>
        <translation>立即启动</translation>
    </message>
    <message>
        <source>HELP_PAGE_SYSTEM_LANGUAGE</source>
        <translation>Systemsprache:</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_CHECK</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_DOWNLOAD</source>
        <translation>下载并安装</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_IGNORE</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_OPERATE</source>
        <translation>Update herunterladen</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_TITLE</source>
        <translation>Update herunterladen:</translation>
    </message>
    <message>
        <source>HELP_PAGE_USER_MANUAL</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>HELP_PAGE_VERSION_UPDATE</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_VIDEO_MODULE_MISSING</source>
        <translation>Videos können nicht geöffnet werden: Die Programmdatei %1 fehlt oder ist beschädigt. Installieren Sie Calorix neu, um sie wiederherzustellen.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CAMERA_MODULE_MISSING</source>
        <translation>Kameras können nicht verbunden werden: Die Programmdatei %1 fehlt oder ist beschädigt. Installieren Sie Calorix neu, um sie wiederherzustellen.</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FTP_MODULE_MISSING</source>
        <translation>Dateien können nicht von der Kamera importiert werden: Die Programmdatei %1 fehlt oder ist beschädigt. Installieren Sie Calorix neu, um sie wiederherzustellen.</translation>
    </message>
    <message>
        <source>REPORT_EXPORT_MODULE_MISSING</source>
        <translation>Berichte können nicht als Word- oder PDF-Datei gespeichert werden: Die Programmdatei %1 fehlt oder ist beschädigt. Installieren Sie Calorix neu, um sie wiederherzustellen.</translation>
    </message>
    <message>
        <source>REPORT_PRINT_MODULE_MISSING</source>
        <translation>Berichte können nicht gedruckt werden: Die Programmdatei %1 fehlt oder ist beschädigt. Installieren Sie Calorix neu, um sie wiederherzustellen.</translation>
    </message>
    <message>
        <source>HELP_PAGE_MANUAL_MODULE_MISSING</source>
        <translation>Das Benutzerhandbuch kann nicht angezeigt werden: Die Programmdatei %1 fehlt oder ist beschädigt. Installieren Sie Calorix neu, um sie wiederherzustellen.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AUDIO_NOTES_MODULE_MISSING</source>
        <translation>Sprachnotizen können nicht abgespielt werden: Die Programmdatei %1 fehlt oder ist beschädigt. Installieren Sie Calorix neu, um sie wiederherzustellen.</translation>
    </message>
    <message>
        <source>HELP_PAGE_NOTES_MISSING</source>
        <translation>Die Versionshinweise können nicht angezeigt werden: Die Datei %1 fehlt. Installieren Sie Calorix neu, um sie wiederherzustellen.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OPEN_STALLED</source>
        <translation>Das Video konnte nicht geöffnet werden: Der Datenträger oder die Netzwerkfreigabe, auf der es liegt, hat nicht geantwortet. Prüfen Sie ihn und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PLAY_STALLED</source>
        <translation>Die Wiedergabe wurde angehalten: Der Datenträger oder die Netzwerkfreigabe, auf der das Video liegt, hat nicht geantwortet. Prüfen Sie ihn und öffnen Sie das Video erneut.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_FOLDER_MISSING</source>
        <translation>Die mitgelieferten Berichtsvorlagen fehlen: Der Ordner %1 wurde nicht gefunden. Installieren Sie Calorix neu, um ihn wiederherzustellen.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_FOLDER_EMPTY</source>
        <translation>Die mitgelieferten Berichtsvorlagen fehlen: Der Ordner %1 enthält keine Vorlage. Installieren Sie Calorix neu, um sie wiederherzustellen.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_FOLDER_UNREADABLE</source>
        <translation>Die mitgelieferten Berichtsvorlagen können nicht gelesen werden: Der Ordner %1 oder seine Vorlagendateien sind nicht lesbar oder beschädigt. Installieren Sie Calorix neu, um sie wiederherzustellen.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_OPEN_STALLED</source>
        <translation>Das Bild konnte nicht geöffnet werden: Der Datenträger oder die Netzwerkfreigabe, auf der es liegt, hat nicht geantwortet. Prüfen Sie ihn und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>PUBLIC_FILE_STALLED</source>
        <translation>Die Datei konnte nicht gelesen werden: Der Datenträger oder die Netzwerkfreigabe, auf der sie liegt, hat nicht geantwortet. Prüfen Sie ihn und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>FILE_DIALOG_STALLED</source>
        <translation>Der Datenträger oder die Netzwerkfreigabe dieses Ordners hat nicht geantwortet. Prüfen Sie ihn und versuchen Sie es erneut, oder wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>FILE_DIALOG_START_STALLED</source>
        <translation>Der Datenträger oder die Netzwerkfreigabe des zu öffnenden Ordners hat nicht geantwortet, daher öffnet sich die Auswahl in Ihrem persönlichen Ordner. Prüfen Sie ihn und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>FILE_DIALOG_NEW_FOLDER_NAME</source>
        <translation>Name des neuen Ordners:</translation>
    </message>
    <message>
        <source>FILE_DIALOG_NEW_FOLDER_TAKEN</source>
        <translation>Hier gibt es bereits eine Datei oder einen Ordner namens »%1«. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>FILE_DIALOG_NEW_FOLDER_NOT_PERMITTED</source>
        <translation>Hier kann kein neuer Ordner angelegt werden: Dieser Ordner erlaubt es nicht, oder sein Datenträger ist schreibgeschützt. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>FILE_DIALOG_NEW_FOLDER_NOT_MADE</source>
        <translation>Der Ordner »%1« konnte hier nicht angelegt werden: Der Datenträger ist möglicherweise voll, oder der angezeigte Ordner existiert nicht mehr. Prüfen Sie ihn und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>REPORT_EXPORT_STALLED</source>
        <translation>Der Bericht konnte nicht geschrieben werden: Der Datenträger oder die Netzwerkfreigabe seines Ordners hat nicht rechtzeitig geantwortet. Prüfen Sie ihn und exportieren Sie erneut.</translation>
    </message>
    <message>
        <source>PUBLIC_FILE_WRITE_STALLED</source>
        <translation>Die Datei konnte nicht geschrieben werden: Der Datenträger oder die Netzwerkfreigabe ihres Ordners hat nicht rechtzeitig geantwortet. Prüfen Sie ihn und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>PUBLIC_FILE_WRITE_UNSETTLED</source>
        <translation>Der Datenträger oder die Netzwerkfreigabe des Ordners der Datei hat nicht mehr geantwortet, während die Datei ersetzt wurde. Was aus der Datei geworden ist, erfahren Sie, sobald er wieder antwortet.</translation>
    </message>
    <message>
        <source>PUBLIC_FILE_WRITE_SETTLED_WRITTEN</source>
        <translation>Der Datenträger hat wieder geantwortet: %1 wurde geschrieben.</translation>
    </message>
    <message>
        <source>PUBLIC_FILE_WRITE_SETTLED_NOT_WRITTEN</source>
        <translation>Der Datenträger hat wieder geantwortet: %1 konnte nicht geschrieben werden. Prüfen Sie ihn und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FOLDER_STALLED</source>
        <translation>Der Ordner konnte nicht erreicht werden: Der Datenträger oder die Netzwerkfreigabe, auf der er liegt, hat nicht geantwortet. Prüfen Sie ihn und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FOLDER_UNAVAILABLE</source>
        <translation>Der Datenträger oder die Netzwerkfreigabe dieses Ordners hat nicht geantwortet. Klicken Sie auf den Ordner, um es erneut zu versuchen.</translation>
    </message>
</context>
</TS>
