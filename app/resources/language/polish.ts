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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CLEAR</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CLOSE</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CONFIRM</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_HIDE</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_LAST_PROCESS</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_MANUAL</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_OPEN</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_QUIT</source>
        <translation>Zamknij bieżącą stronę</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_RECOVER</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_REFRESH</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SAVE</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SAVEAS</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SELECT</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SHOW</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_TIPS</source>
        <translation>Wskazówka:</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_UNSAVE</source>
        <translation>Nie zapisuj</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_AUTO_CUT</source>
        <translation>Autokadrowanie</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_DELTA</source>
        <translation>Δ</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_DOWNLOAD</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_GENERATE_TIME</source>
        <translation>Czas utworzenia</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_LOADING</source>
        <translation>Trwa przetwarzanie, proszę czekać</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MESSAGE_TIPS</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MESSAGE_WARN</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MOUSE</source>
        <translation>Kursor myszy</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_POINT</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RECT</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RECT_POINT_MOUSE</source>
        <translation>Prostokąt + punkt + kursor myszy</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RE_SELECTED</source>
        <translation>Odwróć zaznaczenie</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_SELECTED_ALL</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_SERIAL_NUMBER</source>
        <translation>Lp.</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_Temp</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>PUBLIC_SAVE_SUCCESS</source>
        <translation>Zapisano.</translation>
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
        <translation>Nie można otworzyć bazy danych programu.</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_INVALID_FILE</source>
        <translation>Przeciągnięto nieprawidłowy plik. Wybierz obraz lub plik wideo w podczerwieni.</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_MORE_FILES</source>
        <translation>Można przeciągnąć tylko jeden plik naraz.</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_CHANGE_ACCOUNT</source>
        <translation>Zmień konto</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_HELP</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_LOGIN</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_LOGOUT</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_SETTING</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>MENU_WINDOW_FILE_MANAGER</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>MENU_WINDOW_IMAGE_ALGORITHM</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>MENU_WINDOW_IMAGE_ANALYSE</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>MENU_WINDOW_MAXIMIZE</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>MENU_WINDOW_MINIMIZE</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>MENU_WINDOW_REPORT_EDIT</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>MENU_WINDOW_RESTORE</source>
        <translation>Przywróć w dół</translation>
    </message>
    <message>
        <source>MENU_WINDOW_VIDEO_ANALYSE</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>FILE_ATTRIBUTE_TITEL_IMAGE</source>
        <translation>Właściwości obrazu</translation>
    </message>
    <message>
        <source>FILE_ATTRIBUTE_TITEL_VIDEO</source>
        <translation>Właściwości wideo</translation>
    </message>
    <message>
        <source>FILE_MANAGER_BATCH_ANALYSE</source>
        <translation>Analiza wsadowa</translation>
    </message>
    <message>
        <source>FILE_MANAGER_CLOUD_INPUT</source>
        <translation>Pliki z chmury</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DELETE_FOLDER</source>
        <translation>Usuń folder</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DELETE_FAIL</source>
        <translation>Nie można usunąć:</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DELETE_TIPS</source>
        <translation>Plik zostanie usunięty z dysku. Czy na pewno usunąć?</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DOWNLOAD_FINISHED</source>
        <translation>Pobieranie zakończone. Plików łącznie: %1, pobrano: %2.</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DOWNLOAD_PROGRESS</source>
        <translation>Pobieranie pliku %1 z %2...</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FILE_RENAME</source>
        <translation>Zmień nazwę pliku</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FIRST_SETUP_TIPS</source>
        <translation>Zaimportuj foldery, aby szybko rozpocząć analizę obrazów</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FOLDER_INPUT</source>
        <translation>Importuj folder</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FOLDER_MANAGER</source>
        <translation>Zarządzanie folderami</translation>
    </message>
    <message>
        <source>FILE_MANAGER_LABEL</source>
        <translation>Elementy: %1 (zaznaczone: %2)</translation>
    </message>
    <message>
        <source>FILE_MANAGER_LABEL_ONE</source>
        <translation>%1 element (zaznaczono: %2)</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NAME</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NEW_FOLDER</source>
        <translation>Dodaj folder</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NEW_SUB_FOLDER</source>
        <translation>Dodaj podfolder</translation>
    </message>
    <message>
        <source>FILE_MANAGER_OPEN_FOLDER</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>FILE_MANAGER_QUICK_REPORT</source>
        <translation>Szybki raport</translation>
    </message>
    <message>
        <source>FILE_MANAGER_RENAME_FOLDER</source>
        <translation>Zmień nazwę folderu</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SEARCH</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SELECT</source>
        <translation>Wybór</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SELECT_TIPS</source>
        <translation>Najpierw wybierz plik.</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SHOW_LIST</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SHOW_THUMB</source>
        <translation>Miniatury</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SMART_ANALYSE</source>
        <translation>Analiza AI</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_COLLECT</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_CTIME</source>
        <translation>Czas modyfikacji</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_DEVICE</source>
        <translation>Model kamery</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_NAME</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_PTIME</source>
        <translation>Czas wykonania</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_SIZE</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SPACE_INPUT</source>
        <translation>Import przez Wi-Fi</translation>
    </message>
    <message>
        <source>FILE_RENAME</source>
        <translation>Nowa nazwa pliku:</translation>
    </message>
    <message>
        <source>FILE_RENAME_RESULT</source>
        <translation>Nowa nazwa pliku: %1</translation>
    </message>
    <message>
        <source>FILE_RENAME_TIPS</source>
        <translation>Wskazówka: można zaznaczyć kilka obrazów i zmienić im nazwy naraz; domyślnie otrzymają nazwy XXX(1), XXX(2), XXX(3) w kolejności klikania</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_DELETE_TIPS</source>
        <translation>Folder zostanie usunięty z dysku. Czy na pewno usunąć?</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_RENAME_FAIL</source>
        <translation>Nie można zmienić nazwy folderu.</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_TIPS</source>
        <translation>Wybierz folder.</translation>
    </message>
    <message>
        <source>THUMBNAIL_BAR_TITLE_TEXT</source>
        <translation>Miniatury</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_ACCOUNT_PASSWORD_ERROR</source>
        <translation>Nieprawidłowa nazwa użytkownika lub hasło.</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_AUTO_LOGIN</source>
        <translation>Loguj automatycznie</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_ENTER_ACCOUNT</source>
        <translation>Numer telefonu lub e-mail</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_ENTER_PASSWORD</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_LOGIN</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_REMEMBER_PASSWORD</source>
        <translation>Zapamiętaj hasło</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_TIME_OUT</source>
        <translation>Nie można połączyć się z serwerem.</translation>
    </message>
    <message>
        <source>LOGOUT_DIALOG_TIPS</source>
        <translation>Wylogować się z bieżącego konta?</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_FILE</source>
        <translation>Pliki z chmury</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_SELECT_LAST_DEVICE</source>
        <translation>Wybierz ostatnio używane urządzenie</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_SELECT_TIME</source>
        <translation>Okres:</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_DEVICE</source>
        <translation>Typ urządzenia</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_LOGIN_TIME</source>
        <translation>Czas logowania</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_MAC</source>
        <translation>Adres MAC</translation>
    </message>
    <message>
        <source>LEDGER_ADD_TASK</source>
        <translation>Dodaj zadanie</translation>
    </message>
    <message>
        <source>LEDGER_ANALYSIS_OBJECTS_TWO_LEAST</source>
        <translation>Obiekty analizy (co najmniej 2)</translation>
    </message>
    <message>
        <source>LEDGER_AUTOTRACE</source>
        <translation>Kontur automatyczny</translation>
    </message>
    <message>
        <source>LEDGER_MODIFY_TASK</source>
        <translation>Edytuj zadanie</translation>
    </message>
    <message>
        <source>LEDGER_NEW_TASK</source>
        <translation>Nowe zadanie</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_ENTER_TASK_LOCATION</source>
        <translation>Wpisz miejsce zadania...</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_ENTER_TASK_NAME</source>
        <translation>Wpisz nazwę zadania...</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_SELECT_ALBUM</source>
        <translation>Wybierz album</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_SELECT_TASK_TIPS</source>
        <translation>Przed wysłaniem wybierz zadanie.</translation>
    </message>
    <message>
        <source>LEDGER_SAVE_AND_CONTINUE</source>
        <translation>Zapisz i kontynuuj</translation>
    </message>
    <message>
        <source>LEDGER_SELECT_ALBUM</source>
        <translation>Wybrany album</translation>
    </message>
    <message>
        <source>LEDGER_SELECT_DATE</source>
        <translation>Wybierz datę</translation>
    </message>
    <message>
        <source>LEDGER_SYNC_UPLOAD_TASK</source>
        <translation>Synchronizuj zadania</translation>
    </message>
    <message>
        <source>LEDGER_TASK_ALBUM_LIST</source>
        <translation>Albumy zadania</translation>
    </message>
    <message>
        <source>LEDGER_TASK_LOCATION</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>LEDGER_TASK_NAME</source>
        <translation>Nazwa zadania</translation>
    </message>
    <message>
        <source>LEDGER_TASK_NAME_REPEAT_TIPS</source>
        <translation>Zadanie o tej nazwie już istnieje. Zmień nazwę.</translation>
    </message>
    <message>
        <source>LEDGER_TASK_SAVE_FAIL</source>
        <translation>Nie można zapisać zadania.</translation>
    </message>
    <message>
        <source>LEDGER_TASK_TIME</source>
        <translation>Czas zadania</translation>
    </message>
    <message>
        <source>LEDGER_TASK_UPLOAD_FAIL_TIPS</source>
        <translation>Wysyłanie nie powiodło się. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>LEDGER_TASK_UPLOAD_SUCCESS_TIPS</source>
        <translation>Wysłano.</translation>
    </message>
    <message>
        <source>LEDGER_TITLE</source>
        <translation>Synchronizuj</translation>
    </message>
    <message>
        <source>LEDGER_WAIT_SYNC_TASK</source>
        <translation>Zadania do synchronizacji</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_CUSTOM_MODE</source>
        <translation>Tryb niestandardowy</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_FILE_INPUT_ERROR1</source>
        <translation>Naraz można zaimportować najwyżej 100 plików.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_FILE_INPUT_ERROR2</source>
        <translation>Ten folder zawiera już 600 obrazów, nie można dodać kolejnych.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_GENERATE_IMAGE_TREND</source>
        <translation>Utwórz trend</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_GENERATE_PANORAMA</source>
        <translation>Utwórz panoramę</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_IMAGE_SPLIT</source>
        <translation>Łączenie obrazów</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_IMAGE_SPLIT_TIPS</source>
        <translation>Aby uzyskać najlepszą panoramę, sąsiednie obrazy powinny zachodzić na siebie co najmniej w 30 %.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_LOAD_PROGRESS</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_MODE</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_PRECISE_MODE</source>
        <translation>Tryb dokładny</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_REBUILD_IMAGE</source>
        <translation>Rekonstrukcja obrazu</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_RECENT_FILE_INPUT</source>
        <translation>Ostatnio otwierane foldery</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_SEARCH</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_SHOW_BROWSER</source>
        <translation>Pokaż przeglądarkę obrazów</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_SPLICE_PROGRESS</source>
        <translation>Wczytano %1 z %2 obrazów, trwa łączenie...</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_SUPER_REBUILD</source>
        <translation>Superrozdzielczość</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_LOADIMAG_ERROR</source>
        <translation>Nie można wczytać żadnego obrazu.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_MODULE_MISSING</source>
        <translation>Nie można załadować modułu superrozdzielczości, więc nie można odtworzyć obrazu. Brakuje pliku programu %1 lub jest on uszkodzony. Zainstaluj ponownie Calorix, aby go przywrócić.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_OPEN_IMAGE_ERROR</source>
        <translation>Nie można otworzyć obrazu.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_SAVE_ERROR</source>
        <translation>Brak wyniku do zapisania.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR1</source>
        <translation>Obrazy są różnego rodzaju.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR2</source>
        <translation>Obrazy mają różne rozmiary.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR3</source>
        <translation>Nie można odczytać danych temperaturowych obrazu.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR4</source>
        <translation>Nie można odczytać danych surowych obrazu.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR5</source>
        <translation>Obrazów połączonych lub poddanych fuzji nie można łączyć ponownie.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_FAIL</source>
        <translation>Łączenie nie powiodło się.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_FAIL_MODULE</source>
        <translation>Nie można załadować modułu łączenia.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_FAIL_OPEN</source>
        <translation>Udało się otworzyć mniej niż dwa obrazy.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_FAIL_OVERLAP</source>
        <translation>Jeden z obrazów ma zbyt mało wspólnego z pozostałymi, aby go umieścić. Sąsiednie obrazy powinny zachodzić na siebie co najmniej w jednej dziesiątej powierzchni, najlepiej w jednej trzeciej.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_FAIL_SIZE</source>
        <translation>Panorama byłaby większa niż 8192 x 8192 pikseli.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_SAVE_ERROR</source>
        <translation>Brak wyniku łączenia do zapisania.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_EXPORT_ERROR</source>
        <translation>Wybierz co najmniej jedną krzywą do eksportu.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_EXPORT_REPLACE</source>
        <translation>Plik o tej nazwie z dodanym przyrostkiem już istnieje. Zastąpić go?</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR1</source>
        <translation>W tej komórce nie ma obrazu.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR2</source>
        <translation>Dodaj co najmniej dwa obrazy.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR4</source>
        <translation>Niektóre obrazy mają ten sam czas wykonania, dlatego trend przebiega w kolejności komórek.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_NO_DATA</source>
        <translation>Dla tych obrazów nie można wykreślić temperatur:</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TREND_ANALYSE</source>
        <translation>Analiza trendu</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TREND_DATE_SORE</source>
        <translation>Sortuj według czasu wykonania</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ADD_KEY_COLOR</source>
        <translation>Dodaj kolor kluczowy</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AMBER_TYPE</source>
        <translation>Bursztyn</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ANALYSE_BATCH</source>
        <translation>Analiza wsadowa</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ANALYSE_OBJECT</source>
        <translation>Obiekty analizy</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ARCTIC_TYPE</source>
        <translation>Arktyka</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AUDIO_NOTES</source>
        <translation>Notatka głosowa</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AUDIO_NOTES_NOT_WAVE</source>
        <translation>Nie można odtworzyć tej notatki głosowej: to nie jest dźwięk WAVE.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AUDIO_NOTES_NOT_WRITTEN</source>
        <translation>Nie można odtworzyć notatki głosowej: nie udało się zapisać pliku tymczasowego.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BLACK_HOT</source>
        <translation>Czarny gorący</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BLUE_HOT</source>
        <translation>Niebieski gorący</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BODY_DRT</source>
        <translation>BodyDRT</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CANCEL_COLLECT</source>
        <translation>Usunięto z ulubionych</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLLECT_SUCCESS</source>
        <translation>Dodano do ulubionych</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_BLUE</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_CODE</source>
        <translation>Kod koloru</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_CYAN</source>
        <translation>Cyjan</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_GREEN</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_MAGENTA</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_ORANGE</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_RED</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_SPRING_GREEN</source>
        <translation>Wiosenna zieleń</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_SQUARE</source>
        <translation>Nasycenie i jasność</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_VIOLET</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_YELLOW</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_NEW_PALETTE</source>
        <translation>Nowa paleta własna</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_ADD</source>
        <translation>Dodaj paletę własną</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_FIVE</source>
        <translation>Własna 5</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_FOUR</source>
        <translation>Własna 4</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_ONE</source>
        <translation>Własna 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_THREE</source>
        <translation>Własna 3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_TITLE</source>
        <translation>Paleta własna</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_TWO</source>
        <translation>Własna 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DATA_DIAGRAM</source>
        <translation>Wykres liniowy</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DATA_HISTOGRAM</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DEFINE_TYPE</source>
        <translation>Własna</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DELETE_KEY_COLOR</source>
        <translation>Usuń kolor kluczowy</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DIAGRAM_ERROR</source>
        <translation>Nie można utworzyć profilu temperatury.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_DATA</source>
        <translation>Eksportuj dane</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_FAIL</source>
        <translation>Nie można zapisać tych plików:</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_DONE</source>
        <translation>Wyeksportowano do %1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_REPORT</source>
        <translation>Eksportuj raport</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_FULL_TEMP_MATRIX</source>
        <translation>Pełna macierz temperatur</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_GREEN_HOT</source>
        <translation>Zielony gorący</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HIGH_LIGHT</source>
        <translation>Wyróżnienie</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HISTOGRAM_ERROR</source>
        <translation>Nie można utworzyć histogramu.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HOT_IRON</source>
        <translation>Rozgrzane żelazo</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ICE_FIRE</source>
        <translation>Lód i ogień</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_FUSION</source>
        <translation>Fuzja obrazów</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_INPUT</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_SAVE</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_SAVEAS</source>
        <translation>Zapisz obraz jako</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IN_LIST</source>
        <translation>Ten obraz jest już na liście.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IRON_RED</source>
        <translation>Czerwone żelazo</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_BOTH_ENDS</source>
        <translation>Powyżej i poniżej obu temperatur</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_COLOR</source>
        <translation>Kolor pasma</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_HIGH</source>
        <translation>Powyżej górnej temperatury</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_LOW</source>
        <translation>Poniżej dolnej temperatury</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_MIDDLE</source>
        <translation>Między obiema temperaturami</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_NONE</source>
        <translation>Bez izotermy</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_OTHER_COLOR</source>
        <translation>Kolor dolnego pasma</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_SLIDER</source>
        <translation>Temperatury izotermy</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ITEM_ALTITUDE</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_KEY_COLORS</source>
        <translation>Kolory kluczowe</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_LAVA_TYPE</source>
        <translation>Fulguryt</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MAPPING_SLIDER</source>
        <translation>Zakres temperatur</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_CARE</source>
        <translation>Medyczna</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_ONE</source>
        <translation>Medyczna 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_TWO</source>
        <translation>Medyczna 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_ZERO</source>
        <translation>Medyczna 0</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_AVERAGE</source>
        <translation>Nazwa i średnia</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_HIGH</source>
        <translation>Nazwa i maksimum</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_LOW</source>
        <translation>Nazwa i minimum</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NO_OBJECT</source>
        <translation>Brak obiektów analizy.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_OBJECT_DATA</source>
        <translation>Dane obiektów</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_OPEN_FAIL</source>
        <translation>Nieprawidłowy obraz.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_POINT_DESCRIPTION</source>
        <translation>Opis rejestracji obrazów:</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_POS_NOTES</source>
        <translation>Notatka o miejscu</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_POS_NOTES_NO_MAP</source>
        <translation>Nie skonfigurowano mapy internetowej do pokazania położenia. Wpisz hosta mapy jako geocoder_host w grupie WebMap pliku %1 (gdy Calorix jest zamknięty).</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_CONTRAST</source>
        <translation>Tęcza kontrastowa</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_ONE</source>
        <translation>Tęcza 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_THREE</source>
        <translation>Tęcza 3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_TWO</source>
        <translation>Tęcza 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_TYPE</source>
        <translation>Tęcza</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RECT_TEMP_MATRIX</source>
        <translation>Macierz temperatur obszaru</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RED_HOT</source>
        <translation>Czerwony gorący</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RESET</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_REVERSE_ICE_FIRE</source>
        <translation>Odwrócony lód i ogień</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SAVE_FAIL</source>
        <translation>Nie można zapisać obrazu. Plik nie został zmieniony.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SAVING</source>
        <translation>Obraz został zmieniony. Zapisać go?</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SCALE_HIDE</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SELECT_PALETTE</source>
        <translation>Wybierz paletę</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SEPIA_TYPE</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_AVERAGE</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_HIGH</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_LOW</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_NAME</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_STEPS_TYPE</source>
        <translation>Stopnie</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TEMPER_LINE</source>
        <translation>Izoterma</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TEXT_NOTES</source>
        <translation>Notatka tekstowa</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_THREED_MODE</source>
        <translation>Tryb 3D</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TIEM_POSITION</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_ONE</source>
        <translation>Odcień 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_THREE</source>
        <translation>Odcień 3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_TWO</source>
        <translation>Odcień 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_TYPE</source>
        <translation>Odcień</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_WHITE_HOT</source>
        <translation>Biały gorący</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_WINTER_TYPE</source>
        <translation>Zima</translation>
    </message>
    <message>
        <source>IMAGE_CANNOT_FIND_FILE</source>
        <translation>Nie znaleziono pliku.</translation>
    </message>
    <message>
        <source>IMAGE_CANNOT_FIND_SAVE_FILE</source>
        <translation>Nie znaleziono pliku do zapisania.</translation>
    </message>
    <message>
        <source>IMAGE_CONTOUR_MODULE_MISSING</source>
        <translation>Nie można załadować modułu konturów, więc nie można znaleźć konturu. Brakuje pliku programu %1 lub jest on uszkodzony. Zainstaluj ponownie Calorix, aby go przywrócić.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_APP_NEXT_PROCESS</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_IMAGE_TIP</source>
        <translation>Ten termogram nie zawiera obrazu w świetle widzialnym do fuzji.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_ITEM_GUIDE</source>
        <translation>Kreator fuzji obrazów</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_ITEM_TIP</source>
        <translation>1. Kliknij przycisk pierwszego punktu, a następnie zaznacz to samo miejsce na obrazie widzialnym i na obrazie w podczerwieni;
2. W ten sam sposób ustaw wszystkie punkty rejestracji, a następnie kliknij «Dalej», aby wykonać fuzję;
3. Aby zmienić współrzędne punktów, kliknij «Wstecz», powtórz krok 1, a na koniec kliknij «Dalej» i przycisk «Zapisz», aby zapisać obraz.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_MODULE_MISSING</source>
        <translation>Nie można załadować modułu fuzji, więc nie można wykonać fuzji obrazów. Brakuje pliku programu %1 lub jest on uszkodzony. Zainstaluj ponownie Calorix, aby go przywrócić.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_ONE</source>
        <translation>Punkt 1</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_ONE_LINE</source>
        <translation>Trzy punkty leżą prawie na jednej linii. Rozmieść je na obrazie.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_SHARED_LINE</source>
        <translation>Punkty %1 i %2 leżą w tym samym wierszu lub kolumnie. Na obu obrazach umieść każdy punkt we własnym wierszu i kolumnie.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_THREE</source>
        <translation>Punkt 3</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_TIP</source>
        <translation>Wybierz prawidłowy punkt.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_TWO</source>
        <translation>Punkt 2</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_WARDNING_TIP</source>
        <translation>Obrazów nie można nadpisać.</translation>
    </message>
    <message>
        <source>IMAGE_HISTOGRAM_OBJECT_INVALID</source>
        <translation>Ten obiekt analizy nie ma wykresu.</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_LENS</source>
        <translation>Obiektyw</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_MARK</source>
        <translation>Oznaczenie</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_TITLE</source>
        <translation>Informacje o obrazie</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_DEVICE_SN</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_DEVICE_TYPE</source>
        <translation>Typ urządzenia</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_EMISS_TYPE</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_FILE_SIZE</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_IR_RESOLUTION</source>
        <translation>Rozdzielczość IR</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MEASURE_AREA</source>
        <translation>Obszar pomiaru</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MEASURE_RANGE</source>
        <translation>Zakres pomiarowy</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MODIFY_TIME</source>
        <translation>Zmodyfikowano</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_SHOOT_TIME</source>
        <translation>Czas wykonania</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_VL_RESOLUTION</source>
        <translation>Rozdzielczość wizyjna</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_ATMOS_TRANSMISSIVITY</source>
        <translation>Transmisja atmosfery</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_BAR_EMISSIVITY</source>
        <translation>Emisyjność</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_BAR_TITLE</source>
        <translation>Parametry podczerwieni</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_FULL_DISTANCE</source>
        <translation>Odległość</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_LIGHT_TRANSMISSIVITY</source>
        <translation>Transmisja optyki</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_REFLECT_TEMPER</source>
        <translation>Temperatura odbita</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_RELATIVE_HUMIDITY</source>
        <translation>Wilgotność względna</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_AVG_TEMPER</source>
        <translation>Temperatura średnia</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_BAR_TITLE</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_CENTER_TEMPER</source>
        <translation>Temperatura w środku</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_MAX_TEMPER</source>
        <translation>Temperatura maksymalna</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_MIN_TEMPER</source>
        <translation>Temperatura minimalna</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_AREA_DIMMING</source>
        <translation>Paleta według obiektu</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_CANVAS</source>
        <translation>Obraz i obiekty analizy</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DELETE_ALL</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DELETE_SELECT</source>
        <translation>Usuń zaznaczone</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_DLINE</source>
        <translation>Linia różnicy temperatur</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_ELLIPSE</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_POINT</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_POLYGON</source>
        <translation>Wielokąt</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_RECT</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_SLINE</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_DIAGONAL</source>
        <translation>Odbij po przekątnej</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_HORIZONTAL</source>
        <translation>Odbij w poziomie</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_VERTICALLY</source>
        <translation>Odbij w pionie</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_ITEM_COLLECT</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_ITEM_SELECT</source>
        <translation>Zaznacz</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_REDO</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_RESET_SIZE</source>
        <translation>Rozmiar oryginalny</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_STROKE_TOOL</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE</source>
        <translation>Trzy fazy</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE_A</source>
        <translation>Faza A</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE_B</source>
        <translation>Faza B</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE_C</source>
        <translation>Faza C</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_TURN_LEFT</source>
        <translation>Obróć w lewo</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_TURN_RIGHT</source>
        <translation>Obróć w prawo</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_UNDO</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ADHESIVE_TAPE</source>
        <translation>Taśma klejąca</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ALUMINUM</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ASPHALT</source>
        <translation>Asfalt</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BLACK_ALUMINUM</source>
        <translation>Aluminium czernione</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BLACK_PAPER</source>
        <translation>Czarny papier</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BRICK</source>
        <translation>Cegła</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_CAST_IRON</source>
        <translation>Żeliwo</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_CONCRETE</source>
        <translation>Beton</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_COPPER</source>
        <translation>Miedź</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_COPPER_OXIDE</source>
        <translation>Tlenek miedzi</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_GYPSUM</source>
        <translation>Gips</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_PAINT</source>
        <translation>Farba</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_PLASTIC</source>
        <translation>Tworzywo sztuczne</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_POLY_CARBONATE</source>
        <translation>Poliwęglan</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_RUBBER</source>
        <translation>Guma</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_RUST</source>
        <translation>Rdza</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_SKIN</source>
        <translation>Skóra</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_SOIL</source>
        <translation>Gleba</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_STAINLESS_STEEL</source>
        <translation>Stal nierdzewna</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_WATER</source>
        <translation>Woda</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_WOOD</source>
        <translation>Drewno</translation>
    </message>
    <message>
        <source>THREE_DIMEN_FAIL_TIP</source>
        <translation>Nie można utworzyć widoku 3D.</translation>
    </message>
    <message>
        <source>THREE_DIMEN_RESER_PERSPECTIVE</source>
        <translation>Resetuj widok</translation>
    </message>
    <message>
        <source>THREE_DIMEN_TIP_TEXT</source>
        <translation>Wskazówki:
1. Przytrzymaj prawy przycisk myszy i przesuwaj mysz, aby obracać widok;
2. Obracaj kółkiem myszy, aby powiększać i pomniejszać.</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_DATA_ANALYSIS</source>
        <translation>Analiza danych:</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_EDIT_TEMPERATURES</source>
        <translation>Edytuj temperatury</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_EDIT_SUGGESTION</source>
        <translation>Edytuj zalecenie</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL</source>
        <translation>Stopień defektu:</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_ERROR</source>
        <translation>Awaria</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_HIGH</source>
        <translation>Defekt krytyczny</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_LOW</source>
        <translation>Defekt zwykły</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_MID</source>
        <translation>Defekt poważny</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_NORMAL</source>
        <translation>W normie</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_NOTHING</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT</source>
        <translation>Zalecenie:</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_1</source>
        <translation>Zaleca się zbadanie charakterystyki prądowo-napięciowej lub pomiar wyładowań niezupełnych</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_2</source>
        <translation>Zaleca się sprawdzenie strat dielektrycznych i analizę chromatograficzną oleju</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_3</source>
        <translation>Zaleca się badanie charakterystyk lub pomiar wyładowań niezupełnych</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_4</source>
        <translation>Zaleca się sprawdzenie strat dielektrycznych, analizę chromatograficzną oleju, próbę stanu jałowego itp.</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_5</source>
        <translation>Zaleca się sprawdzenie strat dielektrycznych</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_6</source>
        <translation>Zaleca się ponowne zbadanie izolatora kompozytowego</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_1</source>
        <translation>Zaleca się ponowną kontrolę i natychmiastowe usunięcie defektu urządzenia</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_2</source>
        <translation>Zaleca się ponowny pomiar rezystancji zestyku i natychmiastowe usunięcie defektu urządzenia</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_3</source>
        <translation>Zaleca się sprawdzenie bezpiecznika i natychmiastowe usunięcie defektu urządzenia</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_4</source>
        <translation>Zaleca się ponowne sprawdzenie strat dielektrycznych i natychmiastowe usunięcie defektu urządzenia</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_5</source>
        <translation>Zaleca się ponowną analizę chromatograficzną oleju i sprawdzenie zadziałania przekaźnika gazowego na sygnał oraz niezwłoczne zorganizowanie usunięcia defektu urządzenia</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_1</source>
        <translation>Zaleca się odnotowanie defektu i zaplanowanie okresowej konserwacji</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_2</source>
        <translation>Zaleca się odnotowanie defektu, ponowny pomiar rezystancji zestyku i zaplanowanie okresowej konserwacji</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_3</source>
        <translation>Zaleca się odnotowanie defektu, sprawdzenie bezpiecznika i zaplanowanie okresowej konserwacji</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_4</source>
        <translation>Zaleca się odnotowanie defektu, ponowne sprawdzenie strat dielektrycznych i zaplanowanie okresowej konserwacji</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_5</source>
        <translation>Zaleca się odnotowanie defektu, ponowną analizę chromatograficzną oleju i sprawdzenie zadziałania przekaźnika gazowego na sygnał</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_6</source>
        <translation>Zaleca się dokładne ponowne zbadanie izolatorów porcelanowych</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_1</source>
        <translation>Zaleca się odnotowanie defektu, ponowną kontrolę i ujęcie w planie remontów</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_2</source>
        <translation>Zaleca się odnotowanie defektu, ponowny pomiar rezystancji zestyku i ujęcie w planie remontów</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_3</source>
        <translation>Zaleca się odnotowanie defektu, sprawdzenie bezpiecznika i ujęcie w planie remontów</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_4</source>
        <translation>Zaleca się odnotowanie defektu, ponowne sprawdzenie strat dielektrycznych i ujęcie w planie remontów</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_5</source>
        <translation>Zaleca się ponowną analizę chromatograficzną oleju i sprawdzenie zadziałania przekaźnika gazowego na sygnał oraz zaplanowanie remontu</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE</source>
        <translation>Rodzaj defektu:</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_1</source>
        <translation>Zły styk</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_10</source>
        <translation>Uszkodzenie, poluzowanie, wnikanie wody</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_11</source>
        <translation>Zawilgocenie, degradacja, anomalia</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_2</source>
        <translation>Zwarcie w rdzeniu</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_3</source>
        <translation>Zbyt duże straty dielektryczne</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_4</source>
        <translation>Niewystarczająca obciążalność bezpiecznika</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_5</source>
        <translation>Nadmierne straty w rdzeniu</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_6</source>
        <translation>Strumień rozproszenia</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_7</source>
        <translation>Miejscowe zwarcie w rdzeniu</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_8</source>
        <translation>Upływ po zabrudzonej powierzchni izolatora</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_9</source>
        <translation>Nagrzewanie izolatora</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT</source>
        <translation>Urządzenie:</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_1</source>
        <translation>Połączenia części metalowych</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_10</source>
        <translation>Zawór przekształtnika DC</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_10_1</source>
        <translation>Dławik</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_11</source>
        <translation>Transformator</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_11_1</source>
        <translation>Kadź</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12</source>
        <translation>Transformatory suche, transformatory uziemiające, dławiki szeregowe i bocznikowe (izolacja klasy F)</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12_1</source>
        <translation>Rdzeń</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12_2</source>
        <translation>Uzwojenie</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13</source>
        <translation>Przekładnik napięciowy (także pojemnościowy)</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13_1</source>
        <translation>10 kV, izolacja żywiczna</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13_2</source>
        <translation>Olejowy</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_14</source>
        <translation>Kondensator sprzęgający</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_14_1</source>
        <translation>Olejowy</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_15</source>
        <translation>Kondensator kompensacyjny</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_16</source>
        <translation>Izolator przepustowy WN</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_17</source>
        <translation>Ogranicznik przepięć ZnO</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18</source>
        <translation>Izolator</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18_1</source>
        <translation>Izolator porcelanowy</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18_2</source>
        <translation>Izolator kompozytowy</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_19</source>
        <translation>Głowica kablowa</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_1_1</source>
        <translation>Złączka i zacisk</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2</source>
        <translation>Złączki przewodów linii napowietrznych</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_1</source>
        <translation>Uchwyty odciągowe</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_2</source>
        <translation>Tuleje łączące</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_3</source>
        <translation>Tuleje naprawcze</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_4</source>
        <translation>Zaciski równoległe</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_5</source>
        <translation>Zaciski mostków</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_6</source>
        <translation>Zaciski odgałęźne typu T</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_7</source>
        <translation>Zaciski aparatowe</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3</source>
        <translation>Odłącznik</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3_1</source>
        <translation>Głowica obrotowa</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3_2</source>
        <translation>Nóż</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_4</source>
        <translation>Połączenia urządzeń elektrycznych z częściami metalowymi</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_4_1</source>
        <translation>Złączka i zacisk</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_5</source>
        <translation>Przewód metalowy</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6</source>
        <translation>Wyłącznik</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6_1</source>
        <translation>Styki ruchome i stałe</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6_2</source>
        <translation>Styk pośredni</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7</source>
        <translation>Przekładnik prądowy</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_1</source>
        <translation>Połączenie wewnętrzne</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_2</source>
        <translation>10 kV, izolacja żywiczna</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_3</source>
        <translation>Olejowy</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_8</source>
        <translation>Izolator przepustowy</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_8_1</source>
        <translation>Kołpak</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_9</source>
        <translation>Kondensator</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_9_1</source>
        <translation>Bezpiecznik</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_FOCUS</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_SCREENSHOT</source>
        <translation>Automatyczny zrzut ekranu</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_TYPE</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECTED_TIME</source>
        <translation>Czas połączenia</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_BREAK</source>
        <translation>Połączenie zostało przerwane.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_DEVICE</source>
        <translation>Połącz urządzenie</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_FAILED</source>
        <translation>Nie można nawiązać połączenia.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_NAME</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_TYPE</source>
        <translation>Typ połączenia</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONTRAST_TEMPER</source>
        <translation>Porównanie temperatur</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONTROL_DEVICE</source>
        <translation>Sterowanie urządzeniem</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CREATE_OBJECT</source>
        <translation>Najpierw utwórz obiekt analizy.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DATA_FUNCTION</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DATA_OBJECT_SELECT</source>
        <translation>Wybierz obiekty</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_CONNECTED</source>
        <translation>Urządzenie połączone</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_DISCONNECT</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_NOTCONNECTED</source>
        <translation>Niepołączone</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_EXPORT_POS</source>
        <translation>Eksportuj do</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_EXPORT_TYPE</source>
        <translation>Typ eksportu</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FAR_FOCUS</source>
        <translation>Ostrość daleko</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FOCUS_CONTROL</source>
        <translation>Regulacja ostrości</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FRAME_TYPE</source>
        <translation>Według czasu</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_ALARM</source>
        <translation>Alarm górny</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_LOW_ALARM</source>
        <translation>Alarm górny i dolny</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_TEMPER</source>
        <translation>Temperatura górna</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_IMAGE_COUNT</source>
        <translation>Liczba zdjęć</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_INVALID_ADDRESS</source>
        <translation>Nieprawidłowy adres.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_INVALID_VIDEO</source>
        <translation>Nie znaleziono pliku wideo.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_LOW_ALARM</source>
        <translation>Alarm dolny</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_LOW_TEMPER</source>
        <translation>Temperatura dolna</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_COMPEN</source>
        <translation>Kompensacja ręczna</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_SCENE</source>
        <translation>Scena</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_SHUTTER</source>
        <translation>Migawka</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MEAR_FOCUS</source>
        <translation>Ostrość blisko</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_NO_ALARM</source>
        <translation>Bez alarmu</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_CURVE</source>
        <translation>Krzywa obiektu</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_FULL</source>
        <translation>Nie można dodać więcej obiektów.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_NAME</source>
        <translation>Nazwa obiektu</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_TEMPER</source>
        <translation>Temperatura obiektu</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_TYPE</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_DISTANCE</source>
        <translation>Odległość</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_EMISSIVITY</source>
        <translation>Emisyjność</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_HUMIDITY</source>
        <translation>Wilgotność</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_BOTTOM</source>
        <translation>Na dole</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_CENTER</source>
        <translation>Na środku</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_LEFT</source>
        <translation>Z lewej</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_RIGHT</source>
        <translation>Z prawej</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_TOP</source>
        <translation>Na górze</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OPEN_RECORD</source>
        <translation>Otwórz nagranie</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OPEN_VIDEO_FAILED</source>
        <translation>Nie można otworzyć wideo.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_HUE</source>
        <translation>Barwa</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_LIGHT</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_SATURATION</source>
        <translation>Nasycenie</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PATH_BROWSER</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PAUSE_PLAYING</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PLAY_POSITION</source>
        <translation>Pozycja odtwarzania</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PLAY_SPEED</source>
        <translation>Szybkość odtwarzania</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_FILE</source>
        <translation>Plik nagrania</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_SUCCESS</source>
        <translation>Nagranie zapisane</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_REFLECT_TEMPER</source>
        <translation>Temperatura odbita</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SAVE_IMAGE</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_FAILED</source>
        <translation>Nie można wykonać zrzutu ekranu.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_PATH</source>
        <translation>Folder zrzutów</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_SUCCESS</source>
        <translation>Zrzut ekranu zapisany</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SELECT_ALL_OBJECT</source>
        <translation>Zaznacz wszystkie obiekty</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SELECT_OBJECT</source>
        <translation>Najpierw wybierz obiekt.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SHOW_POSITION</source>
        <translation>Położenie etykiety</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SPACE_TIME</source>
        <translation>Interwał</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_CAPTURE</source>
        <translation>Rozpocznij przechwytywanie</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_PLAYING</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_RECORDING</source>
        <translation>Rozpocznij nagrywanie</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_TIME</source>
        <translation>Czas rozpoczęcia</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_CAPTURE</source>
        <translation>Zatrzymaj przechwytywanie</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_RECORDING</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_START_STALLED</source>
        <translation>Nie można rozpocząć nagrywania: dysk lub udział sieciowy jego folderu nie odpowiedział. Sprawdź go i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_START_FAILED</source>
        <translation>Nie można rozpocząć nagrywania: nie udało się utworzyć jego plików w tym folderze. Sprawdź, czy można w nim zapisywać, i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_STOP_STALLED</source>
        <translation>Nagrywanie zostało zatrzymane; nie udało się dokończyć jego plików: dysk lub udział sieciowy ich folderu nie odpowiedział. Zostaną dokończone, jeśli odpowie, gdy Calorix jest otwarty.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_STOP_FAILED</source>
        <translation>Nagrywanie zostało zatrzymane; nie udało się dokończyć jego plików: zapis do ich folderu się nie powiódł (dysk może być pełny). Można je odtworzyć do miejsca, w którym zapis się przerwał.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_ENDED_SLOW</source>
        <translation>Nagrywanie zostało zatrzymane: dysk lub udział sieciowy jego folderu nie nadążał za kamerą. Jego pliki otrzymują każdy nagrany do tej chwili obraz, w miarę jak dysk nadrabia zaległości.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_ENDED_SILENT</source>
        <translation>Nagrywanie zostało zatrzymane: dysk lub udział sieciowy jego folderu przestał odpowiadać. Jego pliki otrzymają każdy nagrany do tej chwili obraz, jeśli odpowie, gdy Calorix jest otwarty.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_ENDED_FULL</source>
        <translation>Nagrywanie zostało zatrzymane: dysk jego folderu jest pełny. Jego pliki można odtworzyć do miejsca, w którym zapis się przerwał.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_ENDED_FAILED</source>
        <translation>Nagrywanie zostało zatrzymane: zapis do jego folderu się nie powiódł. Jego pliki można odtworzyć do miejsca, w którym zapis się przerwał.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_STOP_EMPTY</source>
        <translation>Nagrywanie zostało zatrzymane, zanim zawierało jakikolwiek obraz: jego plików nie można odtworzyć.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_TIME</source>
        <translation>Czas zakończenia</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TAKE_PICTURE</source>
        <translation>Zrób zdjęcie</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TEMPER_ALARM</source>
        <translation>Alarm temperatury</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TEMPER_CURVE</source>
        <translation>Krzywa temperatury</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TIME_SPACE</source>
        <translation>Interwał</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TRY_FALLBACK_ADDRESS</source>
        <translation>Pod adresem %1 nie odpowiada żadna kamera. Spróbować adresu %2 — punktu dostępu samej kamery?</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TYPE_CUSTOM</source>
        <translation>Własny</translation>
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
        <translation>zdjęć</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_VIDEO_PARAM</source>
        <translation>Informacje o wideo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_FOOTER</source>
        <translation>Dodaj stopkę</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_HEADER</source>
        <translation>Dodaj nagłówek</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_NUMBER</source>
        <translation>Dodaj numer strony</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_CENTRE</source>
        <translation>Środek</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_LEFT</source>
        <translation>Lewo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_RIGHT</source>
        <translation>Prawo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ANALYZE_OBJECT</source>
        <translation>Obiekty analizy:</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_CELL_SPAN</source>
        <translation>Scalenie komórek</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_CHART_PARAMS</source>
        <translation>Parametry wykresu</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_COMPARED_OBJECTS</source>
        <translation>Porównywane obiekty</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_DISPLAYED_CONTENTS</source>
        <translation>Wyświetlana zawartość</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_DISPLAYE_DATE_TIME</source>
        <translation>Pokaż datę i godzinę</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_FONT_BOLD</source>
        <translation>Pogrubienie</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_FONT_ITALIC</source>
        <translation>Kursywa</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_FONT_UNDERLINE</source>
        <translation>Podkreślenie</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_HORIZEN_MARGIN</source>
        <translation>Margines poziomy</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_PARAMS</source>
        <translation>Parametry obrazu</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE</source>
        <translation>Typ obrazu</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_IR</source>
        <translation>Podczerwień</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_NORMAL</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_VL</source>
        <translation>Światło widzialne</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_INSERT_LOGO</source>
        <translation>Wstaw logo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_DEFAULT</source>
        <translation>Logo domyślne</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_DUMMY</source>
        <translation>Logo zastępcze</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_POSITION</source>
        <translation>Położenie logo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_PAGE_MARGIN</source>
        <translation>Marginesy strony</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_PAGE_PARAMS</source>
        <translation>Parametry strony</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_RELATED_IMAGE</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_SELECT_LOGO_PATH</source>
        <translation>Wybierz plik logo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_SETTINGS</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_CELL_ATTRIBUTES</source>
        <translation>Właściwości komórki</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_COLUMNS</source>
        <translation>Kolumny</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_PARAMS</source>
        <translation>Parametry tabeli</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_ROWS</source>
        <translation>Wiersze</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE</source>
        <translation>Typ tabeli</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_COMPARE</source>
        <translation>Porównanie</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_NORMAL</source>
        <translation>Zwykła tabela</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_OBJECT</source>
        <translation>Tabela obiektów</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_PARAM</source>
        <translation>Tabela parametrów</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEMP_TYPE</source>
        <translation>Rodzaj temperatury</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEXT_PARAMS</source>
        <translation>Parametry tekstu</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_VERTICAL_MARGIN</source>
        <translation>Margines pionowy</translation>
    </message>
    <message>
        <source>REPORT_COVER_DATE</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>REPORT_COVER_DETAILS</source>
        <translation>Szczegóły inspekcji</translation>
    </message>
    <message>
        <source>REPORT_COVER_INSPECTOR</source>
        <translation>Wykonawca</translation>
    </message>
    <message>
        <source>REPORT_COVER_SITE</source>
        <translation>Lokalizacja</translation>
    </message>
    <message>
        <source>REPORT_COVER_TITLE</source>
        <translation>Raport z inspekcji termowizyjnej</translation>
    </message>
    <message>
        <source>REPORT_CREATE_REPORT_WARNING</source>
        <translation>Nie można utworzyć raportu.</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP</source>
        <translation>Raport musi mieć co najmniej jedną stronę.</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP2</source>
        <translation>Usunąć tę stronę?</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP3</source>
        <translation>Raport ma już stronę tytułową. Zastąpić ją?</translation>
    </message>
    <message>
        <source>REPORT_EDIT_ADD_TEMPLATE</source>
        <translation>Dodaj szablon</translation>
    </message>
    <message>
        <source>REPORT_EDIT_DELETE_SELECT</source>
        <translation>Usuń zaznaczone</translation>
    </message>
    <message>
        <source>REPORT_EDIT_FILE_INPUT</source>
        <translation>Importuj plik</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_ARROW</source>
        <translation>Wstaw strzałkę</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_IMAGE</source>
        <translation>Wstaw obraz</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_TABLE</source>
        <translation>Wstaw tabelę</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_TEXT</source>
        <translation>Wstaw tekst</translation>
    </message>
    <message>
        <source>REPORT_EDIT_NEW_REPORT</source>
        <translation>Nowy raport</translation>
    </message>
    <message>
        <source>REPORT_EDIT_PRINT_REPORT</source>
        <translation>Drukuj raport</translation>
    </message>
    <message>
        <source>REPORT_EDIT_SAVEAS_REPORT</source>
        <translation>Zapisz raport jako</translation>
    </message>
    <message>
        <source>REPORT_EDIT_SAVE_REPORT</source>
        <translation>Zapisz raport</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_HISTORY_WARNING</source>
        <translation>Nie można otworzyć raportu.</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_LEFT_OUT</source>
        <translation>Umieszczone obrazy: %1. Pominięte: %2, ponieważ części nie można było odczytać jako obrazów radiometrycznych, a w raporcie nie ma już wolnych miejsc na pozostałe obrazy w podczerwieni.</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_NO_PLACE</source>
        <translation>Umieszczone obrazy: %1. Pominięte: %2, ponieważ od wyświetlanej strony w raporcie nie ma już wolnych miejsc na obrazy w podczerwieni. Dodaj strony, aby je umieścić.</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_UNREADABLE</source>
        <translation>Umieszczone obrazy: %1. Pominięte: %2, ponieważ nie można było ich odczytać jako obrazów radiometrycznych.</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING1</source>
        <translation>Żadnego z wybranych obrazów nie można użyć.</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING2</source>
        <translation>Na stronie nie ma wolnego miejsca na obraz.</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING3</source>
        <translation>Nie znaleziono pliku obrazu.</translation>
    </message>
    <message>
        <source>REPORT_INSERT_ARROW_LIMIT</source>
        <translation>Strona może zawierać najwyżej 10 strzałek. Usuń strzałkę, aby narysować kolejną.</translation>
    </message>
    <message>
        <source>REPORT_LOCAL_IMAGE</source>
        <translation>Obraz z dysku</translation>
    </message>
    <message>
        <source>REPORT_PAGE_FOOTER</source>
        <translation>Stopka</translation>
    </message>
    <message>
        <source>REPORT_PAGE_FOOTER_ADD</source>
        <translation>Dodaj tekst stopki</translation>
    </message>
    <message>
        <source>REPORT_PAGE_HEADER</source>
        <translation>Nagłówek</translation>
    </message>
    <message>
        <source>REPORT_PAGE_HEADER_ADD</source>
        <translation>Dodaj tekst nagłówka</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_DEFAULT</source>
        <translation>Nowa strona</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_LAST_TEMPLATE</source>
        <translation>Nowa strona z ostatniego szablonu</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_TEMPLATE</source>
        <translation>Nowa strona z szablonu</translation>
    </message>
    <message>
        <source>REPORT_PAGE_DELETE</source>
        <translation>Usuń stronę</translation>
    </message>
    <message>
        <source>REPORT_PAGE_TEXT_LIMIT</source>
        <translation>Nagłówek i stopka mieszczą najwyżej %1 znaków; nadmiar nie zostanie przyjęty.</translation>
    </message>
    <message>
        <source>REPORT_PLACEHOLDER_SMART_ANALYZE</source>
        <translation>Wynik analizy AI</translation>
    </message>
    <message>
        <source>REPORT_PLACEHOLDER_TEXT_ELEMENT</source>
        <translation>Wpisz tekst</translation>
    </message>
    <message>
        <source>REPORT_PLACE_ELEMENT_OUTSIDE</source>
        <translation>Nie można tu umieścić elementu: wychodziłby poza marginesy strony (czerwona część). Przesuń go dalej w głąb strony i kliknij ponownie.</translation>
    </message>
    <message>
        <source>REPORT_PLACE_ELEMENT_OVERLAP</source>
        <translation>Nie można tu umieścić elementu: nachodziłby na inny element (czerwona część). Przesuń go w wolne miejsce strony i kliknij ponownie.</translation>
    </message>
    <message>
        <source>REPORT_RECENT_SAVE_REPORT</source>
        <translation>Ostatnio zapisane raporty</translation>
    </message>
    <message>
        <source>REPORT_SAVE_CACHE_WARNING</source>
        <translation>Raport został zapisany, ale nie można go dodać do ostatnich raportów.</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP</source>
        <translation>Raport «%1» został zmieniony. Zapisać go?</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP2</source>
        <translation>Raport został zapisany.</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP3</source>
        <translation>Nie można zapisać raportu.</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_COMPARE</source>
        <translation>Porównanie</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_NORMAL</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_NOTES</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_OBJECT</source>
        <translation>Obiekty analizy</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_PARAM</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_ADD_CONTENT</source>
        <translation>Dodaj stronę treści</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_ADD_COVER</source>
        <translation>Dodaj stronę tytułową</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_CONTENT_PAGE</source>
        <translation>Strona treści</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_COVER_PAGE</source>
        <translation>Strona tytułowa</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_DEFAULT</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_DELETE_PAGE</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_EXPORT</source>
        <translation>Eksportuj szablon</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_EXPORT_WARNING</source>
        <translation>Nie można wyeksportować szablonu.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_IMPORT</source>
        <translation>Importuj szablon</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_IMPORT_STORE_WARNING</source>
        <translation>Nie można zapisać szablonu w folderze szablonów.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_IMPORT_WARNING</source>
        <translation>Wybierz szablon utworzony w tym programie.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_MANAGE</source>
        <translation>Zarządzaj szablonami</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_RENAME</source>
        <translation>Zmień nazwę szablonu</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_SELECT</source>
        <translation>Wybierz szablon</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_SET_DEFAULT</source>
        <translation>Ustaw jako domyślny</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING1</source>
        <translation>Strona z obrazami w podczerwieni nie może być stroną tytułową.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING2</source>
        <translation>Strona bez obrazów w podczerwieni nie może być stroną treści.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING3</source>
        <translation>Nie można usunąć wbudowanych szablonów.</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_CONTENT_IMAGE</source>
        <translation>Obrazy treści</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_CONTENT_PAGE</source>
        <translation>Strona treści</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_COVER_PAGE</source>
        <translation>Strona tytułowa</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_EXPORT_FINISHED_TIPS</source>
        <translation>Raporty zostały wyeksportowane.</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_EXPORT_MORE</source>
        <translation>Osobny raport dla każdego obrazu</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_OVERWRITE_TIPS</source>
        <translation>Niektóre z tych plików raportów już istnieją. Zastąpić je?</translation>
    </message>
    <message>
        <source>FAST_REPORT_SELECT_CONTENT_TIPS</source>
        <translation>Wybierz szablon strony treści.</translation>
    </message>
    <message>
        <source>FAST_REPORT_SELECT_IMAGE_TIPS</source>
        <translation>Dodaj obrazy treści.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_ANALYZE_DEFAULT_POS</source>
        <translation>Domyślne położenie etykiety</translation>
    </message>
    <message>
        <source>SETTING_PAGE_ANALYZE_LINE_CUROUS</source>
        <translation>Odczyt profilu linii</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_ANALYZEOBJ_POS_SHOW</source>
        <translation>Pokaż położenie obiektu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CHOOSE_FILE</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CUROUS_COLOR</source>
        <translation>Kolor znacznika</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CUROUS_INFO</source>
        <translation>Informacje znacznika</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_DEFAULT_LINK_LOCAL_FILE</source>
        <translation>Usuwaj też pliki z dysku</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_DISTANCE_UNIT_SETTING</source>
        <translation>Jednostka odległości</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_EXPORT_FILE</source>
        <translation>Eksportuj plik</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_EXPORT_SPECIAL_SETTING</source>
        <translation>Eksport preferencji</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_FONT_COLOR</source>
        <translation>Kolor czcionki</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_FONT_SIZE</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_GLOBAL_CUROUS</source>
        <translation>Znacznik globalny</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_HISTORY_RETRACT_NUM</source>
        <translation>Kroki cofania</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_IMPAORT_SPECIAL_SETTING</source>
        <translation>Import preferencji</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_LANGUAGE_SETTING</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_ONEKEY_RECOVER</source>
        <translation>Przywróć wszystko</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_PIC_CUROUS</source>
        <translation>Znaczniki obiektów</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_PRECISE_UNIT_SETTING</source>
        <translation>Dokładność</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_RECOVER_FACTORY_SETTING</source>
        <translation>Przywróć ustawienia fabryczne</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SETTING</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_LANGUAGE</source>
        <translation>Język interfejsu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_PARAM</source>
        <translation>Parametry systemu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_UNIT</source>
        <translation>Jednostki</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_TEMP_UNIT_SETTING</source>
        <translation>Jednostka temperatury</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_CODE</source>
        <translation>Jard</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_INCH</source>
        <translation>Cal</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_METER</source>
        <translation>Metr</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_CHOOSE_MULTIPLE_OBJ</source>
        <translation>Zaznacz kilka obiektów</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_CLASH_AT_START</source>
        <translation>%1 był także skrótem funkcji «%2», dlatego ta funkcja otrzymała swój domyślny skrót %3.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_CLASH_AT_START_NO_KEY</source>
        <translation>%1 był także skrótem funkcji «%2», dlatego ta funkcja nie ma teraz skrótu.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_CUSTOM_DELETE</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_DEACTIVE</source>
        <translation>Wyłącz skróty klawiszowe</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_AND_REASON</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_CUSTOM</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_MENU</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_NAME</source>
        <translation>Moduł</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_PIC_TOOLBAR</source>
        <translation>Narzędzia obrazu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_REPORT_EDITBAR</source>
        <translation>Narzędzia raportu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_VIDEO_TOOLBAR</source>
        <translation>Narzędzia wideo</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_NAME</source>
        <translation>Funkcja</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_KEY_HELD</source>
        <translation>%1 jest już skrótem funkcji «%2».</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_KEY_RESERVED</source>
        <translation>%1 jest zarezerwowany do edycji tekstu i nie może być skrótem.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_NAME</source>
        <translation>Skrót klawiszowy</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_NO_KEY</source>
        <translation>brak skrótu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_OPERATE_TIPS1</source>
        <translation>Kliknij dwukrotnie komórkę skrótu, a następnie naciśnij klawisz lub przytrzymaj kombinację klawiszy.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_OPERATE_TIPS2</source>
        <translation>Wykrzyknik oznacza skrót, który jest już używany; kliknięcie w innym miejscu przywraca poprzedni klawisz.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_CHOOSE_CUROUS</source>
        <translation>Zaznacz</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_LINE</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_MARK</source>
        <translation>Oznaczenie</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_POINT</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_RECOVER_SIZE</source>
        <translation>Rozmiar oryginalny</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_RECOVER_DEFAULT_SETTING</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_ANALYZE_OBJ</source>
        <translation>Wstaw obiekt analizy</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_GRAPH</source>
        <translation>Wstaw wykres liniowy</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_HISTOGRAM</source>
        <translation>Wstaw histogram</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_SETTING</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_NEXT_FRAME</source>
        <translation>Następna klatka</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_PREV_FRAME</source>
        <translation>Poprzednia klatka</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_SKIP_FRAME</source>
        <translation>Przeskocz klatki</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_START_OR_PAUSE</source>
        <translation>Odtwórz/wstrzymaj</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_STOP</source>
        <translation>Zatrzymaj</translation>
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
        <translation>Odczyt pod kursorem</translation>
    </message>
    <message>
        <source>SETTING_PAGE_PALETTE_SAVE</source>
        <translation>Zapisz paletę</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_AUTO_LOAD_INSIGHT</source>
        <translation>Automatycznie wczytuj analizę AI</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DEFAULT_LOGO</source>
        <translation>Logo domyślne</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DEFAULT_SETTING</source>
        <translation>Domyślne ustawienia raportu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DISTANCE</source>
        <translation>Odległość</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_EMISS</source>
        <translation>Emisyjność</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_EXPORT_AUTO_SAVE</source>
        <translation>Otwórz raport po eksporcie</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_OBJ_PARAM_INFO</source>
        <translation>Parametry obiektu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_DATE</source>
        <translation>Data obrazu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_DEVTYPE</source>
        <translation>Model urządzenia</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_FILE_NAME</source>
        <translation>Nazwa pliku obrazu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_GPS</source>
        <translation>GPS obrazu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_PARAM_INFO</source>
        <translation>Parametry obrazu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_TIME</source>
        <translation>Godzina obrazu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_REPORT_DATE</source>
        <translation>Data raportu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_REPORT_TIME</source>
        <translation>Godzina raportu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_SAVE_FORMAT</source>
        <translation>Format zapisu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_SETTING</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_TEMP_DIFF_INFO</source>
        <translation>Etykiety obiektów pokazują</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TEMP_CUROUS_MAX_MIN</source>
        <translation>Maksimum i minimum</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TEMP_UNIT_CELSIUS</source>
        <translation>Celsjusz (℃)</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TEMP_UNIT_FAHRENHEIT</source>
        <translation>Fahrenheit (℉)</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TEMP_UNIT_KELVIN</source>
        <translation>Kelwin (K)</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_EXPORT_FAIL</source>
        <translation>Nie można wyeksportować preferencji. Żaden plik nie został zmieniony.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_EXPORT_REPLACE</source>
        <translation>Plik preferencji o tej nazwie z rozszerzeniem .db już istnieje. Zastąpić go?</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_HOTKEYS_NOT_TAKEN</source>
        <translation>Tych skrótów nie przyjęto, a ich funkcje zachowują dotychczasowe skróty:
%1
Zapisać pozostałe ustawienia?</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_IMPORT_FAIL</source>
        <translation>Ten plik nie zawiera użytecznych preferencji. Nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_IMPORT_HOTKEYS_KEPT</source>
        <translation>Skrótów z pliku dla tych funkcji brakuje lub są one zarezerwowane, powtórzone albo nieprawidłowe i nie zostały przyjęte; każda funkcja ma pokazany skrót:
%1</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_IMPORT_PARTIAL</source>
        <translation>Tych ustawień brakowało w pliku albo ich wartości były nieczytelne lub poza zakresem, więc nie zostały zastosowane; każde zachowuje bieżącą wartość:
%1</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_IMPORT_UNREADABLE</source>
        <translation>Nie można odczytać tego pliku. Nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_KEY_NOT_ALLOWED</source>
        <translation>%1 nie może być skrótem: cyfry, znaki interpunkcyjne i klawisze służące do pisania i edycji tekstu są niedozwolone.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_KEY_ALTGR</source>
        <translation>%1 nie może być skrótem: z AltGr klawisz wpisuje znak układu klawiatury. Wybierz klawisz bez AltGr.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_KEY_UNNAMED</source>
        <translation>Ten klawisz nie ma nazwy, która jest taka sama we wszystkich układach klawiatury, dlatego nie może być skrótem.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_UNREADABLE_AT_START</source>
        <translation>Nie udało się odczytać zapisanego skrótu tej funkcji, dlatego otrzymała swój domyślny skrót %1.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_UNREADABLE_AT_START_NO_KEY</source>
        <translation>Nie udało się odczytać zapisanego skrótu tej funkcji, dlatego nie ma ona teraz skrótu.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_FILTER_DB</source>
        <translation>Pliki bazy danych (*.db)</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_RECOVER_FACTORY</source>
        <translation>Przywrócić wszystkie ustawienia fabryczne?</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_RECOVER_FACTORY_SUCCESS</source>
        <translation>Przywrócono ustawienia fabryczne</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_SAVE_FAIL</source>
        <translation>Nie można zapisać ustawień; zachowują one poprzednie wartości.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_SAVING</source>
        <translation>Dane zostały zmienione. Zapisać je?</translation>
    </message>
    <message>
        <source>HELP_PAGE_BACKGROUND_DOWNLOAD</source>
        <translation>后台下载</translation>
    </message>
    <message>
        <source>HELP_PAGE_FILTER_PDF</source>
        <translation>Pliki PDF (*.pdf)</translation>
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
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>HELP_PAGE_DOWNLOAD_FAIL</source>
        <translation>Nie można zapisać instrukcji. Wybrany plik nie został zmieniony.</translation>
    </message>
    <message>
        <source>HELP_PAGE_DOWNLOAD_REPLACE</source>
        <translation>Plik o tej nazwie z rozszerzeniem .pdf już istnieje. Zastąpić go?</translation>
    </message>
    <message>
        <source>HELP_PAGE_ITREATION_INSTRUCTION</source>
        <translation>Lista zmian</translation>
    </message>
    <message>
        <source>HELP_PAGE_LATEST_VERSION</source>
        <translation>当前已是最新版本</translation>
    </message>
    <message>
        <source>HELP_PAGE_LOCAL_SYSTEM_VERSION</source>
        <translation>System operacyjny:</translation>
    </message>
    <message>
        <source>HELP_PAGE_MANUAL_MISSING</source>
        <translation>Instrukcja obsługi jest niedostępna.</translation>
    </message>
    <message>
        <source>HELP_PAGE_MONITOR_RESOLUTION</source>
        <translation>Monitor:</translation>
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
        <translation>Otwórz łącze</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_ADDRESS</source>
        <translation>Folder programu:</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_LANGUAGE</source>
        <translation>Język programu:</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_VERSION</source>
        <translation>Wersja programu:</translation>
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
        <translation>Język systemu:</translation>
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
        <translation>Pobierz aktualizację</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_TITLE</source>
        <translation>Pobierz aktualizację:</translation>
    </message>
    <message>
        <source>HELP_PAGE_USER_MANUAL</source>
        <translation>Instrukcja obsługi</translation>
    </message>
    <message>
        <source>HELP_PAGE_VERSION_UPDATE</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_VIDEO_MODULE_MISSING</source>
        <translation>Nie można otwierać nagrań wideo: brakuje pliku programu %1 lub jest on uszkodzony. Zainstaluj ponownie Calorix, aby go przywrócić.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CAMERA_MODULE_MISSING</source>
        <translation>Nie można łączyć się z kamerami: brakuje pliku programu %1 lub jest on uszkodzony. Zainstaluj ponownie Calorix, aby go przywrócić.</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FTP_MODULE_MISSING</source>
        <translation>Nie można importować plików z kamery: brakuje pliku programu %1 lub jest on uszkodzony. Zainstaluj ponownie Calorix, aby go przywrócić.</translation>
    </message>
    <message>
        <source>REPORT_EXPORT_MODULE_MISSING</source>
        <translation>Nie można zapisywać raportów jako plików Word ani PDF: brakuje pliku programu %1 lub jest on uszkodzony. Zainstaluj ponownie Calorix, aby go przywrócić.</translation>
    </message>
    <message>
        <source>REPORT_PRINT_MODULE_MISSING</source>
        <translation>Nie można drukować raportów: brakuje pliku programu %1 lub jest on uszkodzony. Zainstaluj ponownie Calorix, aby go przywrócić.</translation>
    </message>
    <message>
        <source>HELP_PAGE_MANUAL_MODULE_MISSING</source>
        <translation>Nie można wyświetlić instrukcji obsługi: brakuje pliku programu %1 lub jest on uszkodzony. Zainstaluj ponownie Calorix, aby go przywrócić.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AUDIO_NOTES_MODULE_MISSING</source>
        <translation>Nie można odtwarzać notatek głosowych: brakuje pliku programu %1 lub jest on uszkodzony. Zainstaluj ponownie Calorix, aby go przywrócić.</translation>
    </message>
    <message>
        <source>HELP_PAGE_NOTES_MISSING</source>
        <translation>Nie można wyświetlić listy zmian: brakuje pliku %1. Zainstaluj ponownie Calorix, aby go przywrócić.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OPEN_STALLED</source>
        <translation>Nie można otworzyć filmu: dysk lub udział sieciowy, na którym się znajduje, nie odpowiedział. Sprawdź go i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PLAY_STALLED</source>
        <translation>Odtwarzanie zatrzymane: dysk lub udział sieciowy, na którym znajduje się film, nie odpowiedział. Sprawdź go i otwórz film ponownie.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_FOLDER_MISSING</source>
        <translation>Brakuje wbudowanych szablonów raportów: nie można znaleźć folderu %1. Zainstaluj ponownie Calorix, aby go przywrócić.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_FOLDER_EMPTY</source>
        <translation>Brakuje wbudowanych szablonów raportów: folder %1 nie zawiera żadnego szablonu. Zainstaluj ponownie Calorix, aby je przywrócić.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_FOLDER_UNREADABLE</source>
        <translation>Nie można odczytać wbudowanych szablonów raportów: folder %1 lub jego pliki szablonów są nieczytelne lub uszkodzone. Zainstaluj ponownie Calorix, aby je przywrócić.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_OPEN_STALLED</source>
        <translation>Nie można otworzyć obrazu: dysk lub udział sieciowy, na którym się znajduje, nie odpowiedział. Sprawdź go i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>PUBLIC_FILE_STALLED</source>
        <translation>Nie można odczytać pliku: dysk lub udział sieciowy, na którym się znajduje, nie odpowiedział. Sprawdź go i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>FILE_DIALOG_STALLED</source>
        <translation>Dysk lub udział sieciowy tego folderu nie odpowiedział. Sprawdź go i spróbuj ponownie albo wybierz inny folder.</translation>
    </message>
    <message>
        <source>FILE_DIALOG_START_STALLED</source>
        <translation>Dysk lub udział sieciowy folderu do otwarcia nie odpowiedział, więc okno wyboru otwiera się w folderze domowym. Sprawdź go i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>FILE_DIALOG_NEW_FOLDER_NAME</source>
        <translation>Nazwa nowego folderu:</translation>
    </message>
    <message>
        <source>FILE_DIALOG_NEW_FOLDER_TAKEN</source>
        <translation>Plik lub folder o nazwie «%1» już tu istnieje. Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>FILE_DIALOG_NEW_FOLDER_NOT_PERMITTED</source>
        <translation>Nie można tu utworzyć nowego folderu: ten folder na to nie pozwala lub jego dysk jest tylko do odczytu. Wybierz inny folder.</translation>
    </message>
    <message>
        <source>FILE_DIALOG_NEW_FOLDER_NOT_MADE</source>
        <translation>Nie można tu utworzyć folderu «%1»: dysk może być pełny albo wyświetlany folder już nie istnieje. Sprawdź to i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>REPORT_EXPORT_STALLED</source>
        <translation>Nie można zapisać raportu: dysk lub udział sieciowy, na którym znajduje się jego folder, nie odpowiedział na czas. Sprawdź go i wyeksportuj ponownie.</translation>
    </message>
    <message>
        <source>PUBLIC_FILE_WRITE_STALLED</source>
        <translation>Nie można zapisać pliku: dysk lub udział sieciowy, na którym znajduje się jego folder, nie odpowiedział na czas. Sprawdź go i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>PUBLIC_FILE_WRITE_UNSETTLED</source>
        <translation>Dysk lub udział sieciowy, na którym znajduje się folder pliku, przestał odpowiadać podczas zastępowania pliku. Co stało się z plikiem, dowiesz się, gdy tylko znów odpowie.</translation>
    </message>
    <message>
        <source>PUBLIC_FILE_WRITE_SETTLED_WRITTEN</source>
        <translation>Dysk znów odpowiada: plik %1 został zapisany.</translation>
    </message>
    <message>
        <source>PUBLIC_FILE_WRITE_SETTLED_NOT_WRITTEN</source>
        <translation>Dysk znów odpowiada: nie można zapisać pliku %1. Sprawdź go i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FOLDER_STALLED</source>
        <translation>Nie można uzyskać dostępu do folderu: dysk lub udział sieciowy, na którym się znajduje, nie odpowiedział. Sprawdź go i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FOLDER_UNAVAILABLE</source>
        <translation>Dysk lub udział sieciowy tego folderu nie odpowiedział. Kliknij folder, aby spróbować ponownie.</translation>
    </message>
</context>
</TS>
