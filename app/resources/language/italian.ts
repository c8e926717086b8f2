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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CLEAR</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CLOSE</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CONFIRM</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_HIDE</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_LAST_PROCESS</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_MANUAL</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_OPEN</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_QUIT</source>
        <translation>Esci dalla pagina corrente</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_RECOVER</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_REFRESH</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SAVE</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SAVEAS</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SELECT</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SHOW</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_TIPS</source>
        <translation>Suggerimenti:</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_UNSAVE</source>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_AUTO_CUT</source>
        <translation>Ritaglio auto</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_DELTA</source>
        <translation>Δ</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_DOWNLOAD</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_GENERATE_TIME</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_LOADING</source>
        <translation>Elaborazione in corso, attendere</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MESSAGE_TIPS</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MESSAGE_WARN</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MOUSE</source>
        <translation>Segui il mouse</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_POINT</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RECT</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RECT_POINT_MOUSE</source>
        <translation>Rettangolo + punto + segui il mouse</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RE_SELECTED</source>
        <translation>Inverti selezione</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_SELECTED_ALL</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_SERIAL_NUMBER</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_Temp</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>PUBLIC_SAVE_SUCCESS</source>
        <translation>Salvataggio riuscito.</translation>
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
        <translation>Impossibile aprire il database del programma.</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_INVALID_FILE</source>
        <translation>File non valido. Trascinare un'immagine o un video a infrarossi.</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_MORE_FILES</source>
        <translation>È possibile trascinare un solo file alla volta.</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_CHANGE_ACCOUNT</source>
        <translation>Cambia account</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_HELP</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_LOGIN</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_LOGOUT</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_SETTING</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>MENU_WINDOW_FILE_MANAGER</source>
        <translation>File</translation>
    </message>
    <message>
        <source>MENU_WINDOW_IMAGE_ALGORITHM</source>
        <translation>Ottimizzazione</translation>
    </message>
    <message>
        <source>MENU_WINDOW_IMAGE_ANALYSE</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>MENU_WINDOW_MAXIMIZE</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>MENU_WINDOW_MINIMIZE</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>MENU_WINDOW_REPORT_EDIT</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <source>MENU_WINDOW_RESTORE</source>
        <translation>Ripristina giù</translation>
    </message>
    <message>
        <source>MENU_WINDOW_VIDEO_ANALYSE</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>FILE_ATTRIBUTE_TITEL_IMAGE</source>
        <translation>Proprietà immagine</translation>
    </message>
    <message>
        <source>FILE_ATTRIBUTE_TITEL_VIDEO</source>
        <translation>Proprietà video</translation>
    </message>
    <message>
        <source>FILE_MANAGER_BATCH_ANALYSE</source>
        <translation>Analisi in serie</translation>
    </message>
    <message>
        <source>FILE_MANAGER_CLOUD_INPUT</source>
        <translation>File nel cloud</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DELETE_FOLDER</source>
        <translation>Elimina cartella</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DELETE_FAIL</source>
        <translation>Impossibile eliminare i seguenti elementi:</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DELETE_TIPS</source>
        <translation>Questa operazione eliminerà il file locale. Eliminarlo davvero?</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DOWNLOAD_FINISHED</source>
        <translation>Download completato: scaricati correttamente %2 file su %1.</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DOWNLOAD_PROGRESS</source>
        <translation>Download del file %1 di %2…</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FILE_RENAME</source>
        <translation>Rinomina file</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FIRST_SETUP_TIPS</source>
        <translation>Importa rapidamente le cartelle per l'analisi delle immagini</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FOLDER_INPUT</source>
        <translation>Importa cartella</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FOLDER_MANAGER</source>
        <translation>Gestione cartelle</translation>
    </message>
    <message>
        <source>FILE_MANAGER_LABEL</source>
        <translation>%1 elementi (%2 selezionati)</translation>
    </message>
    <message>
        <source>FILE_MANAGER_LABEL_ONE</source>
        <translation>%1 elemento (%2 selezionati)</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NAME</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NEW_FOLDER</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NEW_SUB_FOLDER</source>
        <translation>Nuova sottocartella</translation>
    </message>
    <message>
        <source>FILE_MANAGER_OPEN_FOLDER</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>FILE_MANAGER_QUICK_REPORT</source>
        <translation>Rapporto rapido</translation>
    </message>
    <message>
        <source>FILE_MANAGER_RENAME_FOLDER</source>
        <translation>Rinomina cartella</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SEARCH</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SELECT</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SELECT_TIPS</source>
        <translation>Selezionare prima un file.</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SHOW_LIST</source>
        <translation>Visualizza come elenco</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SHOW_THUMB</source>
        <translation>Visualizza miniature</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SMART_ANALYSE</source>
        <translation>Analisi IA</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_COLLECT</source>
        <translation>Per preferiti</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_CTIME</source>
        <translation>Per data di modifica</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_DEVICE</source>
        <translation>Per termocamera</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_NAME</source>
        <translation>Per nome</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_PTIME</source>
        <translation>Per data di scatto</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_SIZE</source>
        <translation>Per dimensione</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SPACE_INPUT</source>
        <translation>Importa via Wi-Fi</translation>
    </message>
    <message>
        <source>FILE_RENAME</source>
        <translation>Nuovo nome:</translation>
    </message>
    <message>
        <source>FILE_RENAME_RESULT</source>
        <translation>Nuovo nome del file: %1</translation>
    </message>
    <message>
        <source>FILE_RENAME_TIPS</source>
        <translation>Suggerimento: è possibile selezionare più immagini e rinominarle insieme; per impostazione predefinita verranno chiamate XXX(1), XXX(2), XXX(3) nell'ordine dei clic.</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_DELETE_TIPS</source>
        <translation>Questa operazione eliminerà la cartella locale. Eliminarla davvero?</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_RENAME_FAIL</source>
        <translation>Impossibile rinominare la cartella.</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_TIPS</source>
        <translation>Selezionare prima una cartella.</translation>
    </message>
    <message>
        <source>THUMBNAIL_BAR_TITLE_TEXT</source>
        <translation>Miniature</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_ACCOUNT_PASSWORD_ERROR</source>
        <translation>Nome utente o password errati.</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_AUTO_LOGIN</source>
        <translation>Accesso automatico</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_ENTER_ACCOUNT</source>
        <translation>Inserire numero di telefono o e-mail</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_ENTER_PASSWORD</source>
        <translation>Inserire la password</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_LOGIN</source>
        <translation>Effettuare l'accesso</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_REMEMBER_PASSWORD</source>
        <translation>Ricorda password</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_TIME_OUT</source>
        <translation>Impossibile connettersi al server.</translation>
    </message>
    <message>
        <source>LOGOUT_DIALOG_TIPS</source>
        <translation>Disconnettersi dall'account corrente?</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_FILE</source>
        <translation>File nel cloud</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_SELECT_LAST_DEVICE</source>
        <translation>Seleziona l'ultimo dispositivo usato</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_SELECT_TIME</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_DEVICE</source>
        <translation>Tipo di dispositivo</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_LOGIN_TIME</source>
        <translation>Ora di accesso</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_MAC</source>
        <translation>Indirizzo MAC</translation>
    </message>
    <message>
        <source>LEDGER_ADD_TASK</source>
        <translation>Aggiungi attività</translation>
    </message>
    <message>
        <source>LEDGER_ANALYSIS_OBJECTS_TWO_LEAST</source>
        <translation>Oggetti di analisi (almeno 2)</translation>
    </message>
    <message>
        <source>LEDGER_AUTOTRACE</source>
        <translation>Contorno automatico</translation>
    </message>
    <message>
        <source>LEDGER_MODIFY_TASK</source>
        <translation>Modifica attività</translation>
    </message>
    <message>
        <source>LEDGER_NEW_TASK</source>
        <translation>Nuova attività</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_ENTER_TASK_LOCATION</source>
        <translation>Inserire il luogo dell'attività…</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_ENTER_TASK_NAME</source>
        <translation>Inserire il nome dell'attività…</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_SELECT_ALBUM</source>
        <translation>Selezionare un album</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_SELECT_TASK_TIPS</source>
        <translation>Selezionare un'attività prima del caricamento.</translation>
    </message>
    <message>
        <source>LEDGER_SAVE_AND_CONTINUE</source>
        <translation>Salva e continua</translation>
    </message>
    <message>
        <source>LEDGER_SELECT_ALBUM</source>
        <translation>Album selezionato</translation>
    </message>
    <message>
        <source>LEDGER_SELECT_DATE</source>
        <translation>Seleziona data</translation>
    </message>
    <message>
        <source>LEDGER_SYNC_UPLOAD_TASK</source>
        <translation>Sincronizza e carica attività</translation>
    </message>
    <message>
        <source>LEDGER_TASK_ALBUM_LIST</source>
        <translation>Album dell'attività</translation>
    </message>
    <message>
        <source>LEDGER_TASK_LOCATION</source>
        <translation>Luogo dell'attività</translation>
    </message>
    <message>
        <source>LEDGER_TASK_NAME</source>
        <translation>Nome dell'attività</translation>
    </message>
    <message>
        <source>LEDGER_TASK_NAME_REPEAT_TIPS</source>
        <translation>Nome attività già esistente, modificarlo.</translation>
    </message>
    <message>
        <source>LEDGER_TASK_SAVE_FAIL</source>
        <translation>Impossibile salvare l'attività.</translation>
    </message>
    <message>
        <source>LEDGER_TASK_TIME</source>
        <translation>Data dell'attività</translation>
    </message>
    <message>
        <source>LEDGER_TASK_UPLOAD_FAIL_TIPS</source>
        <translation>Caricamento non riuscito, riprovare.</translation>
    </message>
    <message>
        <source>LEDGER_TASK_UPLOAD_SUCCESS_TIPS</source>
        <translation>Caricamento riuscito.</translation>
    </message>
    <message>
        <source>LEDGER_TITLE</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>LEDGER_WAIT_SYNC_TASK</source>
        <translation>Attività da sincronizzare</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_CUSTOM_MODE</source>
        <translation>Modalità personalizzata</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_FILE_INPUT_ERROR1</source>
        <translation>È possibile importare al massimo 100 file alla volta.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_FILE_INPUT_ERROR2</source>
        <translation>Questa cartella contiene già 600 immagini, non è possibile aggiungerne altre.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_GENERATE_IMAGE_TREND</source>
        <translation>Genera andamento</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_GENERATE_PANORAMA</source>
        <translation>Genera panorama</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_IMAGE_SPLIT</source>
        <translation>Unione immagini</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_IMAGE_SPLIT_TIPS</source>
        <translation>Per un panorama ottimale, le immagini adiacenti devono sovrapporsi almeno del 30%.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_LOAD_PROGRESS</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_MODE</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_PRECISE_MODE</source>
        <translation>Modalità precisa</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_REBUILD_IMAGE</source>
        <translation>Ricostruisci immagine</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_RECENT_FILE_INPUT</source>
        <translation>Cartelle aperte di recente</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_SEARCH</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_SHOW_BROWSER</source>
        <translation>Mostra il browser immagini</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_SPLICE_PROGRESS</source>
        <translation>%1 / %2 immagini lette, unione in corso…</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_SUPER_REBUILD</source>
        <translation>Super risoluzione</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_LOADIMAG_ERROR</source>
        <translation>Impossibile caricare le immagini.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_MODULE_MISSING</source>
        <translation>Impossibile caricare il modulo di super-risoluzione: l'immagine non può essere ricostruita. Il file del programma %1 manca o è danneggiato. Reinstallare Calorix per ripristinarlo.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_OPEN_IMAGE_ERROR</source>
        <translation>Impossibile aprire l'immagine.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_SAVE_ERROR</source>
        <translation>Non c'è alcun risultato da salvare.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR1</source>
        <translation>Le immagini non sono dello stesso tipo.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR2</source>
        <translation>Le immagini non hanno le stesse dimensioni.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR3</source>
        <translation>Impossibile leggere i dati di temperatura di un'immagine.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR4</source>
        <translation>Impossibile leggere i dati grezzi di un'immagine.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR5</source>
        <translation>Le immagini già unite o sottoposte a fusione non possono essere unite di nuovo.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_FAIL</source>
        <translation>Unione non riuscita.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_FAIL_MODULE</source>
        <translation>Impossibile caricare il modulo di unione.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_FAIL_OPEN</source>
        <translation>Meno di due immagini sono state aperte correttamente.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_FAIL_OVERLAP</source>
        <translation>Un'immagine ha troppa poca scena in comune con le altre per essere posizionata. Le immagini adiacenti devono sovrapporsi almeno per un decimo della loro area, meglio per un terzo.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_FAIL_SIZE</source>
        <translation>Il panorama supererebbe 8192 x 8192 pixel.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_SAVE_ERROR</source>
        <translation>Non c'è alcun risultato dell'unione da salvare.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_EXPORT_ERROR</source>
        <translation>Selezionare almeno una curva da esportare.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_EXPORT_REPLACE</source>
        <translation>Esiste già un file con questo nome e l'estensione aggiunta. Sostituirlo?</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR1</source>
        <translation>Questa cella non contiene immagini.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR2</source>
        <translation>Aggiungere almeno due immagini.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR4</source>
        <translation>Alcune immagini hanno la stessa data di acquisizione, quindi l'andamento segue l'ordine delle celle.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_NO_DATA</source>
        <translation>Impossibile rappresentare le temperature di queste immagini:</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TREND_ANALYSE</source>
        <translation>Analisi dell'andamento</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TREND_DATE_SORE</source>
        <translation>Ordina per data di acquisizione</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ADD_KEY_COLOR</source>
        <translation>Aggiungi colore chiave</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AMBER_TYPE</source>
        <translation>Ambra</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ANALYSE_BATCH</source>
        <translation>Analisi in serie</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ANALYSE_OBJECT</source>
        <translation>Oggetti di analisi</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ARCTIC_TYPE</source>
        <translation>Artico</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AUDIO_NOTES</source>
        <translation>Nota vocale</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AUDIO_NOTES_NOT_WAVE</source>
        <translation>Impossibile riprodurre questa nota vocale: non è audio WAVE.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AUDIO_NOTES_NOT_WRITTEN</source>
        <translation>Impossibile riprodurre la nota vocale: non è stato possibile scrivere un file temporaneo.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BLACK_HOT</source>
        <translation>Nero caldo</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BLUE_HOT</source>
        <translation>Blu caldo</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BODY_DRT</source>
        <translation>Corpo DRT</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CANCEL_COLLECT</source>
        <translation>Rimosso dai preferiti</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLLECT_SUCCESS</source>
        <translation>Aggiunto ai preferiti</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_BLUE</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_CODE</source>
        <translation>Codice colore</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_CYAN</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_GREEN</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_MAGENTA</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_ORANGE</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_RED</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_SPRING_GREEN</source>
        <translation>Verde primavera</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_SQUARE</source>
        <translation>Saturazione e luminosità</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_VIOLET</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_YELLOW</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_NEW_PALETTE</source>
        <translation>Nuova tavolozza personalizzata</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_ADD</source>
        <translation>Aggiungi tavolozza personalizzata</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_FIVE</source>
        <translation>Personalizzata 5</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_FOUR</source>
        <translation>Personalizzata 4</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_ONE</source>
        <translation>Personalizzata 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_THREE</source>
        <translation>Personalizzata 3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_TITLE</source>
        <translation>Tavolozza personalizzata</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_TWO</source>
        <translation>Personalizzata 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DATA_DIAGRAM</source>
        <translation>Grafico a linee</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DATA_HISTOGRAM</source>
        <translation>Istogramma</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DEFINE_TYPE</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DELETE_KEY_COLOR</source>
        <translation>Elimina colore chiave</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DIAGRAM_ERROR</source>
        <translation>Impossibile creare il profilo di temperatura.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_DATA</source>
        <translation>Esporta dati</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_FAIL</source>
        <translation>Impossibile scrivere questi file:</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_DONE</source>
        <translation>Esportato in %1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_REPORT</source>
        <translation>Esporta rapporto</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_FULL_TEMP_MATRIX</source>
        <translation>Matrice di temperatura completa</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_GREEN_HOT</source>
        <translation>Verde caldo</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HIGH_LIGHT</source>
        <translation>Evidenziato</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HISTOGRAM_ERROR</source>
        <translation>Impossibile creare l'istogramma.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HOT_IRON</source>
        <translation>Ferro incandescente</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ICE_FIRE</source>
        <translation>Ghiaccio e fuoco</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_FUSION</source>
        <translation>Fusione immagini</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_INPUT</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_SAVE</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_SAVEAS</source>
        <translation>Salva immagine con nome</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IN_LIST</source>
        <translation>Questa immagine è già nell'elenco.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IRON_RED</source>
        <translation>Ferro rosso</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_BOTH_ENDS</source>
        <translation>Sopra e sotto le due temperature</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_COLOR</source>
        <translation>Colore della banda</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_HIGH</source>
        <translation>Sopra la temperatura alta</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_LOW</source>
        <translation>Sotto la temperatura bassa</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_MIDDLE</source>
        <translation>Tra le due temperature</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_NONE</source>
        <translation>Nessuna isoterma</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_OTHER_COLOR</source>
        <translation>Colore della banda inferiore</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_SLIDER</source>
        <translation>Temperature dell'isoterma</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ITEM_ALTITUDE</source>
        <translation>Altitudine</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_KEY_COLORS</source>
        <translation>Colori chiave</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_LAVA_TYPE</source>
        <translation>Fulgurite</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MAPPING_SLIDER</source>
        <translation>Intervallo di temperatura</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_CARE</source>
        <translation>Medicale</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_ONE</source>
        <translation>Medicale 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_TWO</source>
        <translation>Medicale 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_ZERO</source>
        <translation>Medicale 0</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_AVERAGE</source>
        <translation>Nome e media</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_HIGH</source>
        <translation>Nome e massimo</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_LOW</source>
        <translation>Nome e minimo</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NO_OBJECT</source>
        <translation>Non ci sono oggetti di analisi.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_OBJECT_DATA</source>
        <translation>Dati degli oggetti</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_OPEN_FAIL</source>
        <translation>Immagine non valida.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_POINT_DESCRIPTION</source>
        <translation>Descrizione della registrazione delle immagini:</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_POS_NOTES</source>
        <translation>Nota di posizione</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_POS_NOTES_NO_MAP</source>
        <translation>Nessuna mappa web è configurata per mostrare la posizione. Indicare l'host della mappa come geocoder_host nel gruppo WebMap di %1 (a Calorix chiuso).</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_CONTRAST</source>
        <translation>Arcobaleno alto contrasto</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_ONE</source>
        <translation>Arcobaleno 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_THREE</source>
        <translation>Arcobaleno 3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_TWO</source>
        <translation>Arcobaleno 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_TYPE</source>
        <translation>Arcobaleno</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RECT_TEMP_MATRIX</source>
        <translation>Matrice di temperatura dell'area</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RED_HOT</source>
        <translation>Rosso caldo</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RESET</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_REVERSE_ICE_FIRE</source>
        <translation>Ghiaccio e fuoco invertito</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SAVE_FAIL</source>
        <translation>Impossibile salvare l'immagine. Il file non è stato modificato.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SAVING</source>
        <translation>L'immagine è stata modificata. Salvarla?</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SCALE_HIDE</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SELECT_PALETTE</source>
        <translation>Seleziona tavolozza</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SEPIA_TYPE</source>
        <translation>Seppia</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_AVERAGE</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_HIGH</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_LOW</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_NAME</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_STEPS_TYPE</source>
        <translation>Gradini</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TEMPER_LINE</source>
        <translation>Isoterma</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TEXT_NOTES</source>
        <translation>Nota di testo</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_THREED_MODE</source>
        <translation>Vista 3D</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TIEM_POSITION</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_ONE</source>
        <translation>Tinta 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_THREE</source>
        <translation>Tinta 3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_TWO</source>
        <translation>Tinta 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_TYPE</source>
        <translation>Tinta</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_WHITE_HOT</source>
        <translation>Bianco caldo</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_WINTER_TYPE</source>
        <translation>Inverno</translation>
    </message>
    <message>
        <source>IMAGE_CANNOT_FIND_FILE</source>
        <translation>File non trovato.</translation>
    </message>
    <message>
        <source>IMAGE_CANNOT_FIND_SAVE_FILE</source>
        <translation>Il file da salvare non è stato trovato.</translation>
    </message>
    <message>
        <source>IMAGE_CONTOUR_MODULE_MISSING</source>
        <translation>Impossibile caricare il modulo dei contorni: non è possibile trovare alcun contorno. Il file del programma %1 manca o è danneggiato. Reinstallare Calorix per ripristinarlo.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_APP_NEXT_PROCESS</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_IMAGE_TIP</source>
        <translation>Questa immagine non contiene un'immagine visibile da fondere.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_ITEM_GUIDE</source>
        <translation>Procedura guidata di fusione immagini</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_ITEM_TIP</source>
        <translation>1. Fare clic sul pulsante del primo punto, quindi contrassegnare la stessa posizione nell'immagine visibile e in quella infrarossa;
2. Completare allo stesso modo tutti i punti di registrazione, quindi fare clic su «Avanti» per la fusione;
3. Per modificare le coordinate dei punti, fare clic su «Indietro» e ripetere il passo 1, infine fare clic su «Avanti» e poi su «Salva immagine».</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_MODULE_MISSING</source>
        <translation>Impossibile caricare il modulo di fusione: la fusione delle immagini non è disponibile. Il file del programma %1 manca o è danneggiato. Reinstallare Calorix per ripristinarlo.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_ONE</source>
        <translation>Punto 1</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_ONE_LINE</source>
        <translation>I tre punti sono quasi allineati. Distribuirli sull'immagine.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_SHARED_LINE</source>
        <translation>I punti %1 e %2 sono nella stessa riga o colonna. In entrambe le immagini, disporre i punti in modo che non ce ne siano due sulla stessa riga o colonna.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_THREE</source>
        <translation>Punto 3</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_TIP</source>
        <translation>Selezionare la posizione corretta del punto.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_TWO</source>
        <translation>Punto 2</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_WARDNING_TIP</source>
        <translation>Le immagini non possono essere sovrascritte.</translation>
    </message>
    <message>
        <source>IMAGE_HISTOGRAM_OBJECT_INVALID</source>
        <translation>Questo oggetto di analisi non ha un grafico.</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_LENS</source>
        <translation>Obiettivo</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_MARK</source>
        <translation>Contrassegno</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_TITLE</source>
        <translation>Informazioni immagine</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_DEVICE_SN</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_DEVICE_TYPE</source>
        <translation>Tipo di dispositivo</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_EMISS_TYPE</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_FILE_SIZE</source>
        <translation>Dimensione file</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_IR_RESOLUTION</source>
        <translation>Risoluzione infrarossa</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MEASURE_AREA</source>
        <translation>Area di misura</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MEASURE_RANGE</source>
        <translation>Campo di misura</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MODIFY_TIME</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_SHOOT_TIME</source>
        <translation>Data di acquisizione</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_VL_RESOLUTION</source>
        <translation>Risoluzione visibile</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_ATMOS_TRANSMISSIVITY</source>
        <translation>Trasmissività atmosferica</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_BAR_EMISSIVITY</source>
        <translation>Emissività</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_BAR_TITLE</source>
        <translation>Parametri infrarossi</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_FULL_DISTANCE</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_LIGHT_TRANSMISSIVITY</source>
        <translation>Trasmissività dell'ottica</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_REFLECT_TEMPER</source>
        <translation>Temperatura riflessa</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_RELATIVE_HUMIDITY</source>
        <translation>Umidità relativa</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_AVG_TEMPER</source>
        <translation>Temperatura media</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_BAR_TITLE</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_CENTER_TEMPER</source>
        <translation>Temperatura al centro</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_MAX_TEMPER</source>
        <translation>Temperatura massima</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_MIN_TEMPER</source>
        <translation>Temperatura minima</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_AREA_DIMMING</source>
        <translation>Adatta la tavolozza all'oggetto</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_CANVAS</source>
        <translation>Immagine e oggetti di analisi</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DELETE_ALL</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DELETE_SELECT</source>
        <translation>Elimina selezione</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_DLINE</source>
        <translation>Linea di differenza di temperatura</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_ELLIPSE</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_POINT</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_POLYGON</source>
        <translation>Poligono</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_RECT</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_SLINE</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_DIAGONAL</source>
        <translation>Capovolgi in diagonale</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_HORIZONTAL</source>
        <translation>Capovolgi orizzontalmente</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_VERTICALLY</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_ITEM_COLLECT</source>
        <translation>Preferito</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_ITEM_SELECT</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_REDO</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_RESET_SIZE</source>
        <translation>Dimensioni originali</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_STROKE_TOOL</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE</source>
        <translation>Trifase</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE_A</source>
        <translation>Fase A</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE_B</source>
        <translation>Fase B</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE_C</source>
        <translation>Fase C</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_TURN_LEFT</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_TURN_RIGHT</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_UNDO</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ADHESIVE_TAPE</source>
        <translation>Nastro adesivo</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ALUMINUM</source>
        <translation>Alluminio</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ASPHALT</source>
        <translation>Asfalto</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BLACK_ALUMINUM</source>
        <translation>Alluminio nero</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BLACK_PAPER</source>
        <translation>Carta nera</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BRICK</source>
        <translation>Mattone</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_CAST_IRON</source>
        <translation>Ghisa</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_CONCRETE</source>
        <translation>Calcestruzzo</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_COPPER</source>
        <translation>Rame</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_COPPER_OXIDE</source>
        <translation>Ossido di rame</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_GYPSUM</source>
        <translation>Gesso</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_PAINT</source>
        <translation>Vernice</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_PLASTIC</source>
        <translation>Plastica</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_POLY_CARBONATE</source>
        <translation>Policarbonato</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_RUBBER</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_RUST</source>
        <translation>Ruggine</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_SKIN</source>
        <translation>Pelle</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_SOIL</source>
        <translation>Terreno</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_STAINLESS_STEEL</source>
        <translation>Acciaio inox</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_WATER</source>
        <translation>Acqua</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_WOOD</source>
        <translation>Legno</translation>
    </message>
    <message>
        <source>THREE_DIMEN_FAIL_TIP</source>
        <translation>Impossibile creare la vista 3D.</translation>
    </message>
    <message>
        <source>THREE_DIMEN_RESER_PERSPECTIVE</source>
        <translation>Ripristina vista</translation>
    </message>
    <message>
        <source>THREE_DIMEN_TIP_TEXT</source>
        <translation>Suggerimenti:
1. Tenere premuto il tasto destro del mouse e spostare il mouse per ruotare la vista;
2. Ruotare la rotellina del mouse per ingrandire o ridurre.</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_DATA_ANALYSIS</source>
        <translation>Analisi dei dati:</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_EDIT_TEMPERATURES</source>
        <translation>Modifica le temperature</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_EDIT_SUGGESTION</source>
        <translation>Modifica il suggerimento</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL</source>
        <translation>Gravità del difetto:</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_ERROR</source>
        <translation>Guasto</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_HIGH</source>
        <translation>Difetto urgente</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_LOW</source>
        <translation>Difetto generico</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_MID</source>
        <translation>Difetto grave</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_NORMAL</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_NOTHING</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT</source>
        <translation>Suggerimento:</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_1</source>
        <translation>Si consiglia di rilevare la caratteristica tensione-corrente o di eseguire una prova di scariche parziali</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_2</source>
        <translation>Si consiglia di controllare le perdite dielettriche e di eseguire l'analisi gascromatografica dell'olio</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_3</source>
        <translation>Si consiglia di eseguire una prova di caratterizzazione o una prova di scariche parziali</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_4</source>
        <translation>Si consiglia di controllare perdite dielettriche, analisi gascromatografica dell'olio, perdite a vuoto ecc.</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_5</source>
        <translation>Si consiglia di controllare le perdite dielettriche</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_6</source>
        <translation>Si consiglia di ricontrollare l'isolatore composito</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_1</source>
        <translation>Si consiglia di verificare ed eliminare immediatamente il difetto dell'apparecchiatura</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_2</source>
        <translation>Si consiglia di verificare la resistenza di contatto ed eliminare immediatamente il difetto dell'apparecchiatura</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_3</source>
        <translation>Si consiglia di verificare il fusibile ed eliminare immediatamente il difetto dell'apparecchiatura</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_4</source>
        <translation>Si consiglia di verificare le perdite dielettriche ed eliminare immediatamente il difetto dell'apparecchiatura</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_5</source>
        <translation>Si consiglia di verificare l'analisi gascromatografica dell'olio e l'intervento dell'allarme gas del relè Buchholz, e di disporre immediatamente l'eliminazione del difetto</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_1</source>
        <translation>Si consiglia di registrare il difetto e di programmare una manutenzione periodica</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_2</source>
        <translation>Si consiglia di registrare il difetto, verificare la resistenza di contatto e programmare una manutenzione periodica</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_3</source>
        <translation>Si consiglia di registrare il difetto, verificare il fusibile e programmare una manutenzione periodica</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_4</source>
        <translation>Si consiglia di registrare il difetto, verificare le perdite dielettriche e programmare una manutenzione periodica</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_5</source>
        <translation>Si consiglia di registrare il difetto e verificare l'analisi gascromatografica dell'olio e l'intervento dell'allarme gas del relè Buchholz</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_6</source>
        <translation>Si consiglia di ricontrollare accuratamente gli isolatori in porcellana</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_1</source>
        <translation>Si consiglia di registrare e verificare il difetto e di predisporre un piano di manutenzione</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_2</source>
        <translation>Si consiglia di registrare il difetto, verificare la resistenza di contatto e predisporre un piano di manutenzione</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_3</source>
        <translation>Si consiglia di registrare il difetto, verificare il fusibile e predisporre un piano di manutenzione</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_4</source>
        <translation>Si consiglia di registrare il difetto, verificare le perdite dielettriche e predisporre un piano di manutenzione</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_5</source>
        <translation>Si consiglia di verificare l'analisi gascromatografica dell'olio e l'intervento dell'allarme gas del relè Buchholz, e di programmare la manutenzione</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE</source>
        <translation>Tipo di guasto:</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_1</source>
        <translation>Contatto difettoso</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_10</source>
        <translation>Danneggiamento, allentamento, infiltrazione d'acqua</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_11</source>
        <translation>Umidità, degrado, anomalia</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_2</source>
        <translation>Cortocircuito del nucleo</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_3</source>
        <translation>Perdite dielettriche eccessive</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_4</source>
        <translation>Portata del fusibile insufficiente</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_5</source>
        <translation>Perdite anomale del nucleo</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_6</source>
        <translation>Flusso magnetico disperso</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_7</source>
        <translation>Cortocircuito parziale del nucleo</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_8</source>
        <translation>Dispersione per isolatore sporco</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_9</source>
        <translation>Riscaldamento dell'isolatore</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT</source>
        <translation>Apparecchiatura:</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_1</source>
        <translation>Giunzione di parti metalliche</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_10</source>
        <translation>Valvola di conversione HVDC</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_10_1</source>
        <translation>Reattore</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_11</source>
        <translation>Trasformatore</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_11_1</source>
        <translation>Cassa</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12</source>
        <translation>Trasformatore a secco, trasformatore di messa a terra, reattore serie, reattore shunt (isolamento classe F)</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12_1</source>
        <translation>Nucleo</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12_2</source>
        <translation>Avvolgimento</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13</source>
        <translation>Trasformatore di tensione (compresi i trasformatori di tensione capacitivi)</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13_1</source>
        <translation>10 kV, in resina colata</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13_2</source>
        <translation>Isolato in olio</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_14</source>
        <translation>Condensatore di accoppiamento</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_14_1</source>
        <translation>Isolato in olio</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_15</source>
        <translation>Condensatore di rifasamento</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_16</source>
        <translation>Passante ad alta tensione</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_17</source>
        <translation>Scaricatore all'ossido di zinco</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18</source>
        <translation>Isolatore</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18_1</source>
        <translation>Isolatore in porcellana</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18_2</source>
        <translation>Isolatore composito</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_19</source>
        <translation>Terminale di cavo</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_1_1</source>
        <translation>Connettore e morsetto</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2</source>
        <translation>Connettore del conduttore di linea</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_1</source>
        <translation>Morsetto di amarro</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_2</source>
        <translation>Manicotto di giunzione</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_3</source>
        <translation>Manicotto di riparazione</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_4</source>
        <translation>Morsetto a gole parallele</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_5</source>
        <translation>Morsetto per cavallotto</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_6</source>
        <translation>Morsetto a T</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_7</source>
        <translation>Morsetto per apparecchiature</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3</source>
        <translation>Sezionatore</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3_1</source>
        <translation>Testa rotante</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3_2</source>
        <translation>Lama</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_4</source>
        <translation>Giunzione tra apparecchiature elettriche e parti metalliche</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_4_1</source>
        <translation>Connettore e morsetto</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_5</source>
        <translation>Conduttore metallico</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6</source>
        <translation>Interruttore</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6_1</source>
        <translation>Contatti mobile e fisso</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6_2</source>
        <translation>Contatto intermedio</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7</source>
        <translation>Trasformatore di corrente</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_1</source>
        <translation>Connessione interna</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_2</source>
        <translation>10 kV, in resina colata</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_3</source>
        <translation>Isolato in olio</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_8</source>
        <translation>Passante</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_8_1</source>
        <translation>Testa del passante</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_9</source>
        <translation>Condensatore</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_9_1</source>
        <translation>Fusibile</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_FOCUS</source>
        <translation>Messa a fuoco automatica</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_SCREENSHOT</source>
        <translation>Acquisizione automatica</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_TYPE</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECTED_TIME</source>
        <translation>Durata connessione</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_BREAK</source>
        <translation>La connessione si è interrotta.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_DEVICE</source>
        <translation>Connetti dispositivo</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_FAILED</source>
        <translation>Connessione non riuscita.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_NAME</source>
        <translation>Nome dispositivo</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_TYPE</source>
        <translation>Tipo di connessione</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONTRAST_TEMPER</source>
        <translation>Confronto temperature</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONTROL_DEVICE</source>
        <translation>Controllo dispositivo</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CREATE_OBJECT</source>
        <translation>Creare prima un oggetto di analisi.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DATA_FUNCTION</source>
        <translation>Tipo di dati</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DATA_OBJECT_SELECT</source>
        <translation>Selezione oggetti</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_CONNECTED</source>
        <translation>Dispositivo connesso</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_DISCONNECT</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_NOTCONNECTED</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_EXPORT_POS</source>
        <translation>Esporta in</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_EXPORT_TYPE</source>
        <translation>Formato di esportazione</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FAR_FOCUS</source>
        <translation>Fuoco lontano</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FOCUS_CONTROL</source>
        <translation>Controllo messa a fuoco</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FRAME_TYPE</source>
        <translation>Programmata</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_ALARM</source>
        <translation>Allarme alto</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_LOW_ALARM</source>
        <translation>Allarme alto e basso</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_TEMPER</source>
        <translation>Temperatura alta</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_IMAGE_COUNT</source>
        <translation>Numero di immagini</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_INVALID_ADDRESS</source>
        <translation>Indirizzo non valido.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_INVALID_VIDEO</source>
        <translation>File video non trovato.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_LOW_ALARM</source>
        <translation>Allarme basso</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_LOW_TEMPER</source>
        <translation>Temperatura bassa</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_COMPEN</source>
        <translation>Compensazione manuale</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_SCENE</source>
        <translation>Correzione scena</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_SHUTTER</source>
        <translation>Correzione con otturatore</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MEAR_FOCUS</source>
        <translation>Fuoco vicino</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_NO_ALARM</source>
        <translation>Nessun allarme</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_CURVE</source>
        <translation>Curve degli oggetti</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_FULL</source>
        <translation>Non è possibile aggiungere altri oggetti.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_NAME</source>
        <translation>Nome oggetto</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_TEMPER</source>
        <translation>Temperatura degli oggetti</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_TYPE</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_DISTANCE</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_EMISSIVITY</source>
        <translation>Emissività</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_HUMIDITY</source>
        <translation>Umidità</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_BOTTOM</source>
        <translation>In basso</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_CENTER</source>
        <translation>Al centro</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_LEFT</source>
        <translation>A sinistra</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_RIGHT</source>
        <translation>A destra</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_TOP</source>
        <translation>In alto</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OPEN_RECORD</source>
        <translation>Apri registrazione</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OPEN_VIDEO_FAILED</source>
        <translation>Impossibile aprire il video.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_HUE</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_LIGHT</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_SATURATION</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PATH_BROWSER</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PAUSE_PLAYING</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PLAY_POSITION</source>
        <translation>Posizione di riproduzione</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PLAY_SPEED</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_FILE</source>
        <translation>File di registrazione</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_SUCCESS</source>
        <translation>Registrazione salvata</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_REFLECT_TEMPER</source>
        <translation>Temperatura riflessa</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SAVE_IMAGE</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_FAILED</source>
        <translation>Acquisizione non riuscita.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_PATH</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_SUCCESS</source>
        <translation>Acquisizione salvata</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SELECT_ALL_OBJECT</source>
        <translation>Seleziona tutti gli oggetti</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SELECT_OBJECT</source>
        <translation>Selezionare un oggetto.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SHOW_POSITION</source>
        <translation>Posizione di visualizzazione</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SPACE_TIME</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_CAPTURE</source>
        <translation>Avvia acquisizione</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_PLAYING</source>
        <translation>Avvia riproduzione</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_RECORDING</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_TIME</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_CAPTURE</source>
        <translation>Interrompi acquisizione</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_RECORDING</source>
        <translation>Interrompi registrazione</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_START_STALLED</source>
        <translation>Impossibile avviare la registrazione: il disco o la condivisione di rete della sua cartella non ha risposto. Controllarlo e riprovare.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_START_FAILED</source>
        <translation>Impossibile avviare la registrazione: non è stato possibile creare i suoi file in quella cartella. Controllare che sia scrivibile e riprovare.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_STOP_STALLED</source>
        <translation>La registrazione è stata interrotta; non è stato possibile completare i suoi file: il disco o la condivisione di rete della loro cartella non ha risposto. Verranno completati se risponde mentre Calorix è aperto.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_STOP_FAILED</source>
        <translation>La registrazione è stata interrotta; non è stato possibile completare i suoi file: la scrittura nella loro cartella non è riuscita (il disco potrebbe essere pieno). Si possono riprodurre fino al punto in cui la scrittura si è fermata.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_ENDED_SLOW</source>
        <translation>La registrazione è stata interrotta: il disco o la condivisione di rete della sua cartella non ha tenuto il passo con la telecamera. I suoi file ricevono ogni immagine registrata fino ad allora, man mano che il disco recupera.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_ENDED_SILENT</source>
        <translation>La registrazione è stata interrotta: il disco o la condivisione di rete della sua cartella non risponde più. I suoi file riceveranno ogni immagine registrata fino ad allora se risponde mentre Calorix è aperto.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_ENDED_FULL</source>
        <translation>La registrazione è stata interrotta: il disco della sua cartella è pieno. I suoi file si possono riprodurre fino al punto in cui la scrittura si è fermata.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_ENDED_FAILED</source>
        <translation>La registrazione è stata interrotta: la scrittura nella sua cartella non è riuscita. I suoi file si possono riprodurre fino al punto in cui la scrittura si è fermata.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_STOP_EMPTY</source>
        <translation>La registrazione è stata interrotta prima di contenere un'immagine: i suoi file non si possono riprodurre.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_TIME</source>
        <translation>Ora di fine</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TAKE_PICTURE</source>
        <translation>Acquisisci immagine</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TEMPER_ALARM</source>
        <translation>Allarme di temperatura</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TEMPER_CURVE</source>
        <translation>Curva di temperatura</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TIME_SPACE</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TRY_FALLBACK_ADDRESS</source>
        <translation>Nessuna termocamera ha risposto all'indirizzo %1. Provare %2, l'indirizzo dell'hotspot della termocamera?</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TYPE_CUSTOM</source>
        <translation>Utente</translation>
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
        <translation>immagini</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_VIDEO_PARAM</source>
        <translation>Informazioni video</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_FOOTER</source>
        <translation>Aggiungi piè di pagina</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_HEADER</source>
        <translation>Aggiungi intestazione</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_NUMBER</source>
        <translation>Aggiungi numero di pagina</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_CENTRE</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_LEFT</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_RIGHT</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ANALYZE_OBJECT</source>
        <translation>Oggetti di analisi:</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_CELL_SPAN</source>
        <translation>Unione celle</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_CHART_PARAMS</source>
        <translation>Parametri del grafico</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_COMPARED_OBJECTS</source>
        <translation>Oggetti confrontati</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_DISPLAYED_CONTENTS</source>
        <translation>Contenuto visualizzato</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_DISPLAYE_DATE_TIME</source>
        <translation>Mostra data e ora</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_FONT_BOLD</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_FONT_ITALIC</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_FONT_UNDERLINE</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_HORIZEN_MARGIN</source>
        <translation>Margine orizzontale</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_PARAMS</source>
        <translation>Parametri immagine</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE</source>
        <translation>Tipo di immagine</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_IR</source>
        <translation>Infrarosso</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_NORMAL</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_VL</source>
        <translation>Luce visibile</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_INSERT_LOGO</source>
        <translation>Inserisci logo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_DEFAULT</source>
        <translation>Logo standard</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_DUMMY</source>
        <translation>Logo segnaposto</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_POSITION</source>
        <translation>Posizione del logo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_PAGE_MARGIN</source>
        <translation>Margini della pagina</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_PAGE_PARAMS</source>
        <translation>Parametri pagina</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_RELATED_IMAGE</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_SELECT_LOGO_PATH</source>
        <translation>Seleziona logo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_SETTINGS</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_CELL_ATTRIBUTES</source>
        <translation>Proprietà delle celle</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_COLUMNS</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_PARAMS</source>
        <translation>Parametri tabella</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_ROWS</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE</source>
        <translation>Tipo di tabella</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_COMPARE</source>
        <translation>Confronto</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_NORMAL</source>
        <translation>Tabella semplice</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_OBJECT</source>
        <translation>Tabella oggetti</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_PARAM</source>
        <translation>Tabella parametri</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEMP_TYPE</source>
        <translation>Tipo di temperatura</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEXT_PARAMS</source>
        <translation>Parametri testo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_VERTICAL_MARGIN</source>
        <translation>Margine verticale</translation>
    </message>
    <message>
        <source>REPORT_COVER_DATE</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>REPORT_COVER_DETAILS</source>
        <translation>Dettagli dell'ispezione</translation>
    </message>
    <message>
        <source>REPORT_COVER_INSPECTOR</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>REPORT_COVER_SITE</source>
        <translation>Luogo</translation>
    </message>
    <message>
        <source>REPORT_COVER_TITLE</source>
        <translation>Rapporto di ispezione a infrarossi</translation>
    </message>
    <message>
        <source>REPORT_CREATE_REPORT_WARNING</source>
        <translation>Impossibile creare il rapporto.</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP</source>
        <translation>Un rapporto deve avere almeno una pagina.</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP2</source>
        <translation>Eliminare questa pagina?</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP3</source>
        <translation>Il rapporto ha già una copertina. Sostituirla?</translation>
    </message>
    <message>
        <source>REPORT_EDIT_ADD_TEMPLATE</source>
        <translation>Aggiungi modello</translation>
    </message>
    <message>
        <source>REPORT_EDIT_DELETE_SELECT</source>
        <translation>Elimina selezione</translation>
    </message>
    <message>
        <source>REPORT_EDIT_FILE_INPUT</source>
        <translation>Importa file</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_ARROW</source>
        <translation>Inserisci freccia</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_IMAGE</source>
        <translation>Inserisci immagine</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_TABLE</source>
        <translation>Inserisci tabella</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_TEXT</source>
        <translation>Inserisci testo</translation>
    </message>
    <message>
        <source>REPORT_EDIT_NEW_REPORT</source>
        <translation>Nuovo rapporto</translation>
    </message>
    <message>
        <source>REPORT_EDIT_PRINT_REPORT</source>
        <translation>Stampa rapporto</translation>
    </message>
    <message>
        <source>REPORT_EDIT_SAVEAS_REPORT</source>
        <translation>Salva rapporto con nome</translation>
    </message>
    <message>
        <source>REPORT_EDIT_SAVE_REPORT</source>
        <translation>Salva rapporto</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_HISTORY_WARNING</source>
        <translation>Impossibile aprire il rapporto.</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_LEFT_OUT</source>
        <translation>Immagini inserite: %1. Escluse: %2, perché alcune non sono leggibili come immagini radiometriche e il rapporto non ha più posti liberi per immagini infrarosse per le altre.</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_NO_PLACE</source>
        <translation>Immagini inserite: %1. Escluse: %2, perché il rapporto non ha più posti liberi per immagini infrarosse a partire dalla pagina visualizzata. Aggiungere pagine per inserirle.</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_UNREADABLE</source>
        <translation>Immagini inserite: %1. Escluse: %2, perché non sono leggibili come immagini radiometriche.</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING1</source>
        <translation>Nessuna delle immagini scelte è utilizzabile.</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING2</source>
        <translation>La pagina non ha spazio libero per un'immagine.</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING3</source>
        <translation>File immagine non trovato.</translation>
    </message>
    <message>
        <source>REPORT_INSERT_ARROW_LIMIT</source>
        <translation>Una pagina contiene al massimo 10 frecce. Eliminare una freccia per disegnarne un'altra.</translation>
    </message>
    <message>
        <source>REPORT_LOCAL_IMAGE</source>
        <translation>Immagine locale</translation>
    </message>
    <message>
        <source>REPORT_PAGE_FOOTER</source>
        <translation>Piè di pagina</translation>
    </message>
    <message>
        <source>REPORT_PAGE_FOOTER_ADD</source>
        <translation>Aggiungi testo del piè di pagina</translation>
    </message>
    <message>
        <source>REPORT_PAGE_HEADER</source>
        <translation>Intestazione</translation>
    </message>
    <message>
        <source>REPORT_PAGE_HEADER_ADD</source>
        <translation>Aggiungi testo dell'intestazione</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_DEFAULT</source>
        <translation>Nuova pagina</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_LAST_TEMPLATE</source>
        <translation>Nuova pagina dall'ultimo modello</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_TEMPLATE</source>
        <translation>Nuova pagina da modello</translation>
    </message>
    <message>
        <source>REPORT_PAGE_DELETE</source>
        <translation>Elimina pagina</translation>
    </message>
    <message>
        <source>REPORT_PAGE_TEXT_LIMIT</source>
        <translation>L'intestazione e il piè di pagina contengono al massimo %1 caratteri; il resto non viene accettato.</translation>
    </message>
    <message>
        <source>REPORT_PLACEHOLDER_SMART_ANALYZE</source>
        <translation>Risultato dell'analisi IA</translation>
    </message>
    <message>
        <source>REPORT_PLACEHOLDER_TEXT_ELEMENT</source>
        <translation>Inserire il testo</translation>
    </message>
    <message>
        <source>REPORT_PLACE_ELEMENT_OUTSIDE</source>
        <translation>Impossibile posizionare l'elemento qui: supererebbe i margini della pagina (la parte rossa). Spostarlo più all'interno della pagina e fare di nuovo clic.</translation>
    </message>
    <message>
        <source>REPORT_PLACE_ELEMENT_OVERLAP</source>
        <translation>Impossibile posizionare l'elemento qui: si sovrapporrebbe a un altro elemento (la parte rossa). Spostarlo in un'area libera della pagina e fare di nuovo clic.</translation>
    </message>
    <message>
        <source>REPORT_RECENT_SAVE_REPORT</source>
        <translation>Rapporti salvati di recente</translation>
    </message>
    <message>
        <source>REPORT_SAVE_CACHE_WARNING</source>
        <translation>Il rapporto è stato salvato, ma non è stato possibile aggiungerlo ai rapporti recenti.</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP</source>
        <translation>%1 è stato modificato. Salvarlo?</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP2</source>
        <translation>Il rapporto è stato salvato.</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP3</source>
        <translation>Impossibile salvare il rapporto.</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_COMPARE</source>
        <translation>Confronto</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_NORMAL</source>
        <translation>Tabella</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_NOTES</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_OBJECT</source>
        <translation>Oggetti di analisi</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_PARAM</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_ADD_CONTENT</source>
        <translation>Aggiungi pagina di contenuto</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_ADD_COVER</source>
        <translation>Aggiungi copertina</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_CONTENT_PAGE</source>
        <translation>Pagina di contenuto</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_COVER_PAGE</source>
        <translation>Copertina</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_DEFAULT</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_DELETE_PAGE</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_EXPORT</source>
        <translation>Esporta modello</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_EXPORT_WARNING</source>
        <translation>Impossibile esportare il modello.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_IMPORT</source>
        <translation>Importa modello</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_IMPORT_STORE_WARNING</source>
        <translation>Impossibile salvare il modello nella cartella dei modelli.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_IMPORT_WARNING</source>
        <translation>Scegliere un modello creato con questo programma.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_MANAGE</source>
        <translation>Gestisci modelli</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_RENAME</source>
        <translation>Rinomina modello</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_SELECT</source>
        <translation>Seleziona modello</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_SET_DEFAULT</source>
        <translation>Imposta come predefinito</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING1</source>
        <translation>Una pagina con immagini infrarosse non può essere una copertina.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING2</source>
        <translation>Una pagina senza immagini infrarosse non può essere una pagina di contenuto.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING3</source>
        <translation>I modelli integrati non possono essere eliminati.</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_CONTENT_IMAGE</source>
        <translation>Immagini delle pagine di contenuto</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_CONTENT_PAGE</source>
        <translation>Pagina di contenuto</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_COVER_PAGE</source>
        <translation>Copertina</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_EXPORT_FINISHED_TIPS</source>
        <translation>I rapporti sono stati esportati.</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_EXPORT_MORE</source>
        <translation>Un rapporto per immagine</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_OVERWRITE_TIPS</source>
        <translation>Alcuni di questi file di rapporto esistono già. Sostituirli?</translation>
    </message>
    <message>
        <source>FAST_REPORT_SELECT_CONTENT_TIPS</source>
        <translation>Selezionare un modello per la pagina di contenuto.</translation>
    </message>
    <message>
        <source>FAST_REPORT_SELECT_IMAGE_TIPS</source>
        <translation>Aggiungere le immagini delle pagine di contenuto.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_ANALYZE_DEFAULT_POS</source>
        <translation>Posizione etichetta</translation>
    </message>
    <message>
        <source>SETTING_PAGE_ANALYZE_LINE_CUROUS</source>
        <translation>Cursore del profilo</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_ANALYZEOBJ_POS_SHOW</source>
        <translation>Mostra posizione oggetti</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CHOOSE_FILE</source>
        <translation>Scegli file</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CUROUS_COLOR</source>
        <translation>Colore dei marcatori</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CUROUS_INFO</source>
        <translation>Marcatori</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_DEFAULT_LINK_LOCAL_FILE</source>
        <translation>L'eliminazione rimuove anche i file locali</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_DISTANCE_UNIT_SETTING</source>
        <translation>Unità di distanza</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_EXPORT_FILE</source>
        <translation>Esporta file</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_EXPORT_SPECIAL_SETTING</source>
        <translation>Esporta preferenze</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_FONT_COLOR</source>
        <translation>Colore del carattere</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_FONT_SIZE</source>
        <translation>Dimensione carattere</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_GLOBAL_CUROUS</source>
        <translation>Marcatori dell'immagine</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_HISTORY_RETRACT_NUM</source>
        <translation>Livelli di annullamento</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_IMPAORT_SPECIAL_SETTING</source>
        <translation>Importa preferenze</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_LANGUAGE_SETTING</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_ONEKEY_RECOVER</source>
        <translation>Ripristina tutto</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_PIC_CUROUS</source>
        <translation>Marcatori degli oggetti</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_PRECISE_UNIT_SETTING</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_RECOVER_FACTORY_SETTING</source>
        <translation>Ripristina impostazioni di fabbrica</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SETTING</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_LANGUAGE</source>
        <translation>Lingua dell'interfaccia</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_PARAM</source>
        <translation>Parametri di sistema</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_UNIT</source>
        <translation>Unità di misura</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_TEMP_UNIT_SETTING</source>
        <translation>Unità di temperatura</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_CODE</source>
        <translation>Iarda</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_INCH</source>
        <translation>Pollice</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_METER</source>
        <translation>Metro</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_CHOOSE_MULTIPLE_OBJ</source>
        <translation>Seleziona più oggetti</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_CLASH_AT_START</source>
        <translation>%1 era anche la scorciatoia di «%2», quindi a questa funzione è stata assegnata la scorciatoia predefinita %3.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_CLASH_AT_START_NO_KEY</source>
        <translation>%1 era anche la scorciatoia di «%2», quindi questa funzione ora non ha una scorciatoia.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_CUSTOM_DELETE</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_DEACTIVE</source>
        <translation>Disattiva scorciatoie</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_AND_REASON</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_CUSTOM</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_MENU</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_NAME</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_PIC_TOOLBAR</source>
        <translation>Strumenti immagine</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_REPORT_EDITBAR</source>
        <translation>Strumenti rapporto</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_VIDEO_TOOLBAR</source>
        <translation>Strumenti video</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_NAME</source>
        <translation>Funzione</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_KEY_HELD</source>
        <translation>%1 è già la scorciatoia di «%2».</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_KEY_RESERVED</source>
        <translation>%1 è riservato alla modifica del testo e non può essere una scorciatoia.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_NAME</source>
        <translation>Scorciatoia</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_NO_KEY</source>
        <translation>nessuna scorciatoia</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_OPERATE_TIPS1</source>
        <translation>Fare doppio clic su una cella della scorciatoia, quindi premere il tasto o tenere premuta la combinazione di tasti.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_OPERATE_TIPS2</source>
        <translation>Il punto esclamativo indica una scorciatoia già in uso; un clic altrove ripristina il tasto precedente.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_CHOOSE_CUROUS</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_LINE</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_MARK</source>
        <translation>Contrassegno</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_POINT</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_RECOVER_SIZE</source>
        <translation>Dimensioni originali</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_RECOVER_DEFAULT_SETTING</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_ANALYZE_OBJ</source>
        <translation>Inserisci oggetto di analisi</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_GRAPH</source>
        <translation>Inserisci grafico a linee</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_HISTOGRAM</source>
        <translation>Inserisci istogramma</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_SETTING</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_NEXT_FRAME</source>
        <translation>Fotogramma successivo</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_PREV_FRAME</source>
        <translation>Fotogramma precedente</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_SKIP_FRAME</source>
        <translation>Salta fotogrammi</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_START_OR_PAUSE</source>
        <translation>Riproduci/Pausa</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_STOP</source>
        <translation>Stop</translation>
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
        <translation>Temperatura sotto il mouse</translation>
    </message>
    <message>
        <source>SETTING_PAGE_PALETTE_SAVE</source>
        <translation>Salva tavolozza</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_AUTO_LOAD_INSIGHT</source>
        <translation>Carica automaticamente l'analisi IA</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DEFAULT_LOGO</source>
        <translation>Logo predefinito</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DEFAULT_SETTING</source>
        <translation>Impostazioni predefinite del rapporto</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DISTANCE</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_EMISS</source>
        <translation>Emissività</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_EXPORT_AUTO_SAVE</source>
        <translation>Apri il rapporto dopo l'esportazione</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_OBJ_PARAM_INFO</source>
        <translation>Parametri degli oggetti</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_DATE</source>
        <translation>Data dell'immagine</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_DEVTYPE</source>
        <translation>Modello del dispositivo</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_FILE_NAME</source>
        <translation>Nome file immagine</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_GPS</source>
        <translation>Posizione GPS</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_PARAM_INFO</source>
        <translation>Parametri immagine</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_TIME</source>
        <translation>Ora dell'immagine</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_REPORT_DATE</source>
        <translation>Data del rapporto</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_REPORT_TIME</source>
        <translation>Ora del rapporto</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_SAVE_FORMAT</source>
        <translation>Formato di salvataggio</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_SETTING</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_TEMP_DIFF_INFO</source>
        <translation>Etichette degli oggetti</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TEMP_CUROUS_MAX_MIN</source>
        <translation>Massimo e minimo</translation>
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
        <translation>Impossibile esportare le preferenze. Nessun file è stato modificato.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_EXPORT_REPLACE</source>
        <translation>Esiste già un file di preferenze con questo nome e l'estensione .db. Sostituirlo?</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_HOTKEYS_NOT_TAKEN</source>
        <translation>Queste scorciatoie non sono state accettate e le relative funzioni mantengono le scorciatoie precedenti:
%1
Salvare le altre impostazioni?</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_IMPORT_FAIL</source>
        <translation>Questo file non contiene preferenze utilizzabili. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_IMPORT_HOTKEYS_KEPT</source>
        <translation>Le scorciatoie del file per queste funzioni sono mancanti, riservate, ripetute o non valide e non sono state accettate; ogni funzione ha la scorciatoia indicata:
%1</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_IMPORT_PARTIAL</source>
        <translation>Queste impostazioni mancavano nel file, oppure i loro valori erano illeggibili o fuori intervallo, e non sono state applicate; ognuna mantiene il valore attuale:
%1</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_IMPORT_UNREADABLE</source>
        <translation>Impossibile leggere questo file. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_KEY_NOT_ALLOWED</source>
        <translation>%1 non può essere una scorciatoia: cifre, punteggiatura e i tasti per scrivere e modificare il testo non sono consentiti.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_KEY_ALTGR</source>
        <translation>%1 non può essere una scorciatoia: con AltGr un tasto scrive un carattere del layout di tastiera. Scegliere un tasto senza AltGr.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_KEY_UNNAMED</source>
        <translation>Questo tasto non ha un nome uguale in tutti i layout di tastiera, quindi non può essere una scorciatoia.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_UNREADABLE_AT_START</source>
        <translation>La scorciatoia salvata di questa funzione non era leggibile, quindi le è stata assegnata la scorciatoia predefinita %1.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_UNREADABLE_AT_START_NO_KEY</source>
        <translation>La scorciatoia salvata di questa funzione non era leggibile, quindi ora non ha una scorciatoia.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_FILTER_DB</source>
        <translation>File di database (*.db)</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_RECOVER_FACTORY</source>
        <translation>Ripristinare tutte le impostazioni di fabbrica?</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_RECOVER_FACTORY_SUCCESS</source>
        <translation>Impostazioni di fabbrica ripristinate</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_SAVE_FAIL</source>
        <translation>Le impostazioni non sono state salvate e mantengono i valori precedenti.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_SAVING</source>
        <translation>Le informazioni sono state modificate. Salvarle?</translation>
    </message>
    <message>
        <source>HELP_PAGE_BACKGROUND_DOWNLOAD</source>
        <translation>后台下载</translation>
    </message>
    <message>
        <source>HELP_PAGE_FILTER_PDF</source>
        <translation>File PDF (*.pdf)</translation>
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
        <translation>Scarica</translation>
    </message>
    <message>
        <source>HELP_PAGE_DOWNLOAD_FAIL</source>
        <translation>Impossibile salvare il manuale. Il file scelto non è stato modificato.</translation>
    </message>
    <message>
        <source>HELP_PAGE_DOWNLOAD_REPLACE</source>
        <translation>Esiste già un file con questo nome e l'estensione .pdf. Sostituirlo?</translation>
    </message>
    <message>
        <source>HELP_PAGE_ITREATION_INSTRUCTION</source>
        <translation>Note di versione</translation>
    </message>
    <message>
        <source>HELP_PAGE_LATEST_VERSION</source>
        <translation>当前已是最新版本</translation>
    </message>
    <message>
        <source>HELP_PAGE_LOCAL_SYSTEM_VERSION</source>
        <translation>Sistema operativo:</translation>
    </message>
    <message>
        <source>HELP_PAGE_MANUAL_MISSING</source>
        <translation>Il manuale utente non è disponibile.</translation>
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
        <translation>Apri link</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_ADDRESS</source>
        <translation>Cartella di installazione:</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_LANGUAGE</source>
        <translation>Lingua del software:</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_VERSION</source>
        <translation>Versione del software:</translation>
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
        <translation>Lingua di sistema:</translation>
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
        <translation>Scarica aggiornamento</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_TITLE</source>
        <translation>Scarica aggiornamento:</translation>
    </message>
    <message>
        <source>HELP_PAGE_USER_MANUAL</source>
        <translation>Manuale utente</translation>
    </message>
    <message>
        <source>HELP_PAGE_VERSION_UPDATE</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_VIDEO_MODULE_MISSING</source>
        <translation>Impossibile aprire i video: il file del programma %1 manca o è danneggiato. Reinstallare Calorix per ripristinarlo.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CAMERA_MODULE_MISSING</source>
        <translation>Impossibile collegare le termocamere: il file del programma %1 manca o è danneggiato. Reinstallare Calorix per ripristinarlo.</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FTP_MODULE_MISSING</source>
        <translation>Impossibile importare file dalla termocamera: il file del programma %1 manca o è danneggiato. Reinstallare Calorix per ripristinarlo.</translation>
    </message>
    <message>
        <source>REPORT_EXPORT_MODULE_MISSING</source>
        <translation>Impossibile salvare i rapporti come file Word o PDF: il file del programma %1 manca o è danneggiato. Reinstallare Calorix per ripristinarlo.</translation>
    </message>
    <message>
        <source>REPORT_PRINT_MODULE_MISSING</source>
        <translation>Impossibile stampare i rapporti: il file del programma %1 manca o è danneggiato. Reinstallare Calorix per ripristinarlo.</translation>
    </message>
    <message>
        <source>HELP_PAGE_MANUAL_MODULE_MISSING</source>
        <translation>Impossibile mostrare il manuale utente: il file del programma %1 manca o è danneggiato. Reinstallare Calorix per ripristinarlo.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AUDIO_NOTES_MODULE_MISSING</source>
        <translation>Impossibile riprodurre le note vocali: il file del programma %1 manca o è danneggiato. Reinstallare Calorix per ripristinarlo.</translation>
    </message>
    <message>
        <source>HELP_PAGE_NOTES_MISSING</source>
        <translation>Impossibile mostrare le note di versione: il file %1 manca. Reinstallare Calorix per ripristinarlo.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OPEN_STALLED</source>
        <translation>Impossibile aprire il video: il disco o la condivisione di rete che lo contiene non ha risposto. Controllarlo e riprovare.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PLAY_STALLED</source>
        <translation>Riproduzione interrotta: il disco o la condivisione di rete che contiene il video non ha risposto. Controllarlo e aprire di nuovo il video.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_FOLDER_MISSING</source>
        <translation>I modelli di rapporto predefiniti mancano: la cartella %1 non è stata trovata. Reinstallare Calorix per ripristinarla.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_FOLDER_EMPTY</source>
        <translation>I modelli di rapporto predefiniti mancano: la cartella %1 non contiene alcun modello. Reinstallare Calorix per ripristinarli.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_FOLDER_UNREADABLE</source>
        <translation>Impossibile leggere i modelli di rapporto predefiniti: la cartella %1 o i suoi file di modello non sono leggibili o sono danneggiati. Reinstallare Calorix per ripristinarli.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_OPEN_STALLED</source>
        <translation>Impossibile aprire l'immagine: il disco o la condivisione di rete che la contiene non ha risposto. Controllarlo e riprovare.</translation>
    </message>
    <message>
        <source>PUBLIC_FILE_STALLED</source>
        <translation>Impossibile leggere il file: il disco o la condivisione di rete che lo contiene non ha risposto. Controllarlo e riprovare.</translation>
    </message>
    <message>
        <source>FILE_DIALOG_STALLED</source>
        <translation>Il disco o la condivisione di rete di quella cartella non ha risposto. Controllarlo e riprovare, oppure scegliere un'altra cartella.</translation>
    </message>
    <message>
        <source>FILE_DIALOG_START_STALLED</source>
        <translation>Il disco o la condivisione di rete della cartella da aprire non ha risposto, quindi la finestra di selezione si apre nella cartella personale. Controllarlo e riprovare.</translation>
    </message>
    <message>
        <source>FILE_DIALOG_NEW_FOLDER_NAME</source>
        <translation>Nome della nuova cartella:</translation>
    </message>
    <message>
        <source>FILE_DIALOG_NEW_FOLDER_TAKEN</source>
        <translation>Qui esiste già un file o una cartella di nome «%1». Scegliere un altro nome.</translation>
    </message>
    <message>
        <source>FILE_DIALOG_NEW_FOLDER_NOT_PERMITTED</source>
        <translation>Qui non è possibile creare una nuova cartella: questa cartella non lo consente o il suo disco è di sola lettura. Scegliere un'altra cartella.</translation>
    </message>
    <message>
        <source>FILE_DIALOG_NEW_FOLDER_NOT_MADE</source>
        <translation>Impossibile creare qui la cartella «%1»: il disco potrebbe essere pieno o la cartella mostrata non esiste più. Verificare, quindi riprovare.</translation>
    </message>
    <message>
        <source>REPORT_EXPORT_STALLED</source>
        <translation>Impossibile scrivere il rapporto: il disco o la condivisione di rete della sua cartella non ha risposto in tempo. Controllarlo ed esportare di nuovo.</translation>
    </message>
    <message>
        <source>PUBLIC_FILE_WRITE_STALLED</source>
        <translation>Impossibile scrivere il file: il disco o la condivisione di rete della sua cartella non ha risposto in tempo. Controllarlo e riprovare.</translation>
    </message>
    <message>
        <source>PUBLIC_FILE_WRITE_UNSETTLED</source>
        <translation>Il disco o la condivisione di rete della cartella del file ha smesso di rispondere mentre il file veniva sostituito. L'esito verrà comunicato non appena risponderà.</translation>
    </message>
    <message>
        <source>PUBLIC_FILE_WRITE_SETTLED_WRITTEN</source>
        <translation>Il disco ha risposto di nuovo: %1 è stato scritto.</translation>
    </message>
    <message>
        <source>PUBLIC_FILE_WRITE_SETTLED_NOT_WRITTEN</source>
        <translation>Il disco ha risposto di nuovo: impossibile scrivere %1. Controllarlo e riprovare.</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FOLDER_STALLED</source>
        <translation>Impossibile raggiungere la cartella: il disco o la condivisione di rete che la contiene non ha risposto. Controllarlo e riprovare.</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FOLDER_UNAVAILABLE</source>
        <translation>Il disco o la condivisione di rete di questa cartella non ha risposto. Fare clic sulla cartella per riprovare.</translation>
    </message>
</context>
</TS>
