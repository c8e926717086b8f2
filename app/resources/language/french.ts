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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CLEAR</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CONFIRM</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_HIDE</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_LAST_PROCESS</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_MANUAL</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_OPEN</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_QUIT</source>
        <translation>Quitter la page actuelle</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_RECOVER</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_REFRESH</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SAVE</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SAVEAS</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SELECT</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SHOW</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_TIPS</source>
        <translation>Remarques :</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_UNSAVE</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_AUTO_CUT</source>
        <translation>Recadrage auto</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_DELTA</source>
        <translation>Δ</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_DOWNLOAD</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_GENERATE_TIME</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_LOADING</source>
        <translation>Traitement en cours, veuillez patienter</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MESSAGE_TIPS</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MESSAGE_WARN</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MOUSE</source>
        <translation>Suivi de la souris</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_POINT</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RECT</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RECT_POINT_MOUSE</source>
        <translation>Rectangle + point + suivi de la souris</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RE_SELECTED</source>
        <translation>Inverser la sélection</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_SELECTED_ALL</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_SERIAL_NUMBER</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_Temp</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>PUBLIC_SAVE_SUCCESS</source>
        <translation>Enregistrement réussi.</translation>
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
        <translation>Impossible d'ouvrir la base de données du programme.</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_INVALID_FILE</source>
        <translation>Fichier non valide. Veuillez faire glisser une image ou une vidéo infrarouge.</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_MORE_FILES</source>
        <translation>Vous ne pouvez faire glisser qu'un seul fichier à la fois.</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_CHANGE_ACCOUNT</source>
        <translation>Changer de compte</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_HELP</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_LOGIN</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_LOGOUT</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_SETTING</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>MENU_WINDOW_FILE_MANAGER</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>MENU_WINDOW_IMAGE_ALGORITHM</source>
        <translation>Optimisation</translation>
    </message>
    <message>
        <source>MENU_WINDOW_IMAGE_ANALYSE</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>MENU_WINDOW_MAXIMIZE</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>MENU_WINDOW_MINIMIZE</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>MENU_WINDOW_REPORT_EDIT</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>MENU_WINDOW_RESTORE</source>
        <translation>Niveau inférieur</translation>
    </message>
    <message>
        <source>MENU_WINDOW_VIDEO_ANALYSE</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>FILE_ATTRIBUTE_TITEL_IMAGE</source>
        <translation>Propriétés de l'image</translation>
    </message>
    <message>
        <source>FILE_ATTRIBUTE_TITEL_VIDEO</source>
        <translation>Propriétés de la vidéo</translation>
    </message>
    <message>
        <source>FILE_MANAGER_BATCH_ANALYSE</source>
        <translation>Analyse par lot</translation>
    </message>
    <message>
        <source>FILE_MANAGER_CLOUD_INPUT</source>
        <translation>Fichiers cloud</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DELETE_FOLDER</source>
        <translation>Supprimer le dossier</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DELETE_FAIL</source>
        <translation>Les éléments suivants n'ont pas pu être supprimés :</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DELETE_TIPS</source>
        <translation>Cette opération va supprimer le fichier local. Voulez-vous vraiment le supprimer ?</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DOWNLOAD_FINISHED</source>
        <translation>Téléchargement terminé : %2 fichiers sur %1 téléchargés avec succès.</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DOWNLOAD_PROGRESS</source>
        <translation>Téléchargement du fichier %1 sur %2…</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FILE_RENAME</source>
        <translation>Renommer le fichier</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FIRST_SETUP_TIPS</source>
        <translation>Importez des dossiers pour commencer rapidement l'analyse d'images</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FOLDER_INPUT</source>
        <translation>Importer un dossier</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FOLDER_MANAGER</source>
        <translation>Gestion des dossiers</translation>
    </message>
    <message>
        <source>FILE_MANAGER_LABEL</source>
        <translation>%1 éléments (%2 sélectionnés)</translation>
    </message>
    <message>
        <source>FILE_MANAGER_LABEL_ONE</source>
        <translation>%1 élément (%2 sélectionné(s))</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NAME</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NEW_FOLDER</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NEW_SUB_FOLDER</source>
        <translation>Nouveau sous-dossier</translation>
    </message>
    <message>
        <source>FILE_MANAGER_OPEN_FOLDER</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>FILE_MANAGER_QUICK_REPORT</source>
        <translation>Rapport rapide</translation>
    </message>
    <message>
        <source>FILE_MANAGER_RENAME_FOLDER</source>
        <translation>Renommer le dossier</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SEARCH</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SELECT</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SELECT_TIPS</source>
        <translation>Veuillez d'abord sélectionner un fichier.</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SHOW_LIST</source>
        <translation>Afficher sous forme de liste</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SHOW_THUMB</source>
        <translation>Afficher les miniatures</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SMART_ANALYSE</source>
        <translation>Analyse IA</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_COLLECT</source>
        <translation>Par favoris</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_CTIME</source>
        <translation>Par date de modif.</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_DEVICE</source>
        <translation>Par caméra</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_NAME</source>
        <translation>Par nom</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_PTIME</source>
        <translation>Par prise de vue</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_SIZE</source>
        <translation>Par taille</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SPACE_INPUT</source>
        <translation>Import sans fil</translation>
    </message>
    <message>
        <source>FILE_RENAME</source>
        <translation>Nouveau nom :</translation>
    </message>
    <message>
        <source>FILE_RENAME_RESULT</source>
        <translation>Nouveau nom de fichier : %1</translation>
    </message>
    <message>
        <source>FILE_RENAME_TIPS</source>
        <translation>Remarque : vous pouvez sélectionner plusieurs images pour les renommer ensemble ; elles sont alors nommées par défaut XXX(1), XXX(2), XXX(3) dans l'ordre de vos clics.</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_DELETE_TIPS</source>
        <translation>Cette opération va supprimer le dossier local. Voulez-vous vraiment le supprimer ?</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_RENAME_FAIL</source>
        <translation>Le dossier n'a pas pu être renommé.</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_TIPS</source>
        <translation>Veuillez d'abord sélectionner un dossier.</translation>
    </message>
    <message>
        <source>THUMBNAIL_BAR_TITLE_TEXT</source>
        <translation>Miniatures</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_ACCOUNT_PASSWORD_ERROR</source>
        <translation>Nom d'utilisateur ou mot de passe incorrect.</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_AUTO_LOGIN</source>
        <translation>Connexion automatique</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_ENTER_ACCOUNT</source>
        <translation>Saisissez votre numéro de téléphone ou votre adresse e-mail</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_ENTER_PASSWORD</source>
        <translation>Saisissez votre mot de passe</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_LOGIN</source>
        <translation>Veuillez vous connecter</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_REMEMBER_PASSWORD</source>
        <translation>Mémoriser le mot de passe</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_TIME_OUT</source>
        <translation>Impossible de se connecter au serveur.</translation>
    </message>
    <message>
        <source>LOGOUT_DIALOG_TIPS</source>
        <translation>Voulez-vous vous déconnecter du compte actuel ?</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_FILE</source>
        <translation>Fichiers cloud</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_SELECT_LAST_DEVICE</source>
        <translation>Sélectionner le dernier appareil utilisé</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_SELECT_TIME</source>
        <translation>Période :</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_DEVICE</source>
        <translation>Type d'appareil</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_LOGIN_TIME</source>
        <translation>Heure de connexion</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_MAC</source>
        <translation>Adresse MAC</translation>
    </message>
    <message>
        <source>LEDGER_ADD_TASK</source>
        <translation>Ajouter une tâche</translation>
    </message>
    <message>
        <source>LEDGER_ANALYSIS_OBJECTS_TWO_LEAST</source>
        <translation>Objets d'analyse (au moins 2)</translation>
    </message>
    <message>
        <source>LEDGER_AUTOTRACE</source>
        <translation>Contour automatique</translation>
    </message>
    <message>
        <source>LEDGER_MODIFY_TASK</source>
        <translation>Modifier la tâche</translation>
    </message>
    <message>
        <source>LEDGER_NEW_TASK</source>
        <translation>Nouvelle tâche</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_ENTER_TASK_LOCATION</source>
        <translation>Veuillez saisir le lieu de la tâche…</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_ENTER_TASK_NAME</source>
        <translation>Veuillez saisir le nom de la tâche…</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_SELECT_ALBUM</source>
        <translation>Veuillez sélectionner un album</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_SELECT_TASK_TIPS</source>
        <translation>Veuillez sélectionner une tâche avant l'envoi.</translation>
    </message>
    <message>
        <source>LEDGER_SAVE_AND_CONTINUE</source>
        <translation>Enregistrer et continuer</translation>
    </message>
    <message>
        <source>LEDGER_SELECT_ALBUM</source>
        <translation>Album sélectionné</translation>
    </message>
    <message>
        <source>LEDGER_SELECT_DATE</source>
        <translation>Sélectionner une date</translation>
    </message>
    <message>
        <source>LEDGER_SYNC_UPLOAD_TASK</source>
        <translation>Synchroniser et envoyer la tâche</translation>
    </message>
    <message>
        <source>LEDGER_TASK_ALBUM_LIST</source>
        <translation>Albums de la tâche</translation>
    </message>
    <message>
        <source>LEDGER_TASK_LOCATION</source>
        <translation>Lieu de la tâche</translation>
    </message>
    <message>
        <source>LEDGER_TASK_NAME</source>
        <translation>Nom de la tâche</translation>
    </message>
    <message>
        <source>LEDGER_TASK_NAME_REPEAT_TIPS</source>
        <translation>Ce nom de tâche existe déjà, veuillez le modifier.</translation>
    </message>
    <message>
        <source>LEDGER_TASK_SAVE_FAIL</source>
        <translation>La tâche n'a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>LEDGER_TASK_TIME</source>
        <translation>Date de la tâche</translation>
    </message>
    <message>
        <source>LEDGER_TASK_UPLOAD_FAIL_TIPS</source>
        <translation>Échec de l'envoi, veuillez réessayer.</translation>
    </message>
    <message>
        <source>LEDGER_TASK_UPLOAD_SUCCESS_TIPS</source>
        <translation>Envoi réussi.</translation>
    </message>
    <message>
        <source>LEDGER_TITLE</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>LEDGER_WAIT_SYNC_TASK</source>
        <translation>Tâches à synchroniser</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_CUSTOM_MODE</source>
        <translation>Mode personnalisé</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_FILE_INPUT_ERROR1</source>
        <translation>Vous pouvez importer au maximum 100 fichiers à la fois.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_FILE_INPUT_ERROR2</source>
        <translation>Ce dossier contient déjà 600 images, impossible d'en ajouter d'autres.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_GENERATE_IMAGE_TREND</source>
        <translation>Générer la tendance</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_GENERATE_PANORAMA</source>
        <translation>Générer le panorama</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_IMAGE_SPLIT</source>
        <translation>Assemblage d'images</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_IMAGE_SPLIT_TIPS</source>
        <translation>Pour un panorama optimal, les images voisines doivent se chevaucher d'au moins 30 %.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_LOAD_PROGRESS</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_MODE</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_PRECISE_MODE</source>
        <translation>Mode précis</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_REBUILD_IMAGE</source>
        <translation>Reconstruire l'image</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_RECENT_FILE_INPUT</source>
        <translation>Dossiers récemment ouverts</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_SEARCH</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_SHOW_BROWSER</source>
        <translation>Afficher le navigateur d'images</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_SPLICE_PROGRESS</source>
        <translation>%1 / %2 images lues, assemblage en cours…</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_SUPER_REBUILD</source>
        <translation>Super-résolution</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_LOADIMAG_ERROR</source>
        <translation>Aucune image n'a pu être chargée.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_MODULE_MISSING</source>
        <translation>Le module de super-résolution n'a pas pu être chargé : l'image ne peut pas être reconstruite. Le fichier du programme %1 est manquant ou endommagé. Réinstallez Calorix pour le rétablir.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_OPEN_IMAGE_ERROR</source>
        <translation>L'image n'a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_SAVE_ERROR</source>
        <translation>Il n'y a aucun résultat à enregistrer.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR1</source>
        <translation>Les images ne sont pas du même type.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR2</source>
        <translation>Les images n'ont pas la même taille.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR3</source>
        <translation>Les données de température d'une image n'ont pas pu être lues.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR4</source>
        <translation>Les données brutes d'une image n'ont pas pu être lues.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR5</source>
        <translation>Les images assemblées ou fusionnées ne peuvent pas être assemblées à nouveau.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_FAIL</source>
        <translation>Échec de l'assemblage.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_FAIL_MODULE</source>
        <translation>Le module d'assemblage n'a pas pu être chargé.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_FAIL_OPEN</source>
        <translation>Moins de deux images ont pu être ouvertes.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_FAIL_OVERLAP</source>
        <translation>Une image a trop peu de contenu en commun avec les autres pour être placée. Les images voisines doivent se chevaucher d'au moins un dixième de leur surface, idéalement d'un tiers.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_FAIL_SIZE</source>
        <translation>Le panorama dépasserait 8192 x 8192 pixels.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_SAVE_ERROR</source>
        <translation>Il n'y a aucun résultat d'assemblage à enregistrer.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_EXPORT_ERROR</source>
        <translation>Veuillez sélectionner au moins une courbe à exporter.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_EXPORT_REPLACE</source>
        <translation>Un fichier portant ce nom et l'extension ajoutée existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR1</source>
        <translation>Cette cellule ne contient aucune image.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR2</source>
        <translation>Veuillez ajouter au moins deux images.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR4</source>
        <translation>Certaines images ont la même date de prise de vue ; la tendance suit donc l'ordre des cellules.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_NO_DATA</source>
        <translation>Aucune température n'a pu être tracée pour ces images :</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TREND_ANALYSE</source>
        <translation>Analyse de tendance</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TREND_DATE_SORE</source>
        <translation>Trier par date de prise de vue</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ADD_KEY_COLOR</source>
        <translation>Ajouter une couleur clé</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AMBER_TYPE</source>
        <translation>Ambre</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ANALYSE_BATCH</source>
        <translation>Analyse par lot</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ANALYSE_OBJECT</source>
        <translation>Objets d'analyse</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ARCTIC_TYPE</source>
        <translation>Arctique</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AUDIO_NOTES</source>
        <translation>Note vocale</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AUDIO_NOTES_NOT_WAVE</source>
        <translation>Impossible de lire cette note vocale : ce n'est pas un son WAVE.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AUDIO_NOTES_NOT_WRITTEN</source>
        <translation>Impossible de lire la note vocale : aucun fichier temporaire n'a pu être écrit.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BLACK_HOT</source>
        <translation>Noir chaud</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BLUE_HOT</source>
        <translation>Bleu chaud</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BODY_DRT</source>
        <translation>Corps DRT</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CANCEL_COLLECT</source>
        <translation>Retiré des favoris</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLLECT_SUCCESS</source>
        <translation>Ajouté aux favoris</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_BLUE</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_CODE</source>
        <translation>Code couleur</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_CYAN</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_GREEN</source>
        <translation>Vert</translation>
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
        <translation>Rouge</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_SPRING_GREEN</source>
        <translation>Vert printemps</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_SQUARE</source>
        <translation>Saturation et luminosité</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_VIOLET</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_YELLOW</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_NEW_PALETTE</source>
        <translation>Nouvelle palette personnalisée</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_ADD</source>
        <translation>Ajouter une palette personnalisée</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_FIVE</source>
        <translation>Personnalisée 5</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_FOUR</source>
        <translation>Personnalisée 4</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_ONE</source>
        <translation>Personnalisée 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_THREE</source>
        <translation>Personnalisée 3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_TITLE</source>
        <translation>Palette personnalisée</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_TWO</source>
        <translation>Personnalisée 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DATA_DIAGRAM</source>
        <translation>Graphique linéaire</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DATA_HISTOGRAM</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DEFINE_TYPE</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DELETE_KEY_COLOR</source>
        <translation>Supprimer la couleur clé</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DIAGRAM_ERROR</source>
        <translation>Le profil de température n'a pas pu être créé.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_DATA</source>
        <translation>Exporter données</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_FAIL</source>
        <translation>Ces fichiers n'ont pas pu être écrits :</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_DONE</source>
        <translation>Exporté vers %1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_REPORT</source>
        <translation>Exporter rapport</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_FULL_TEMP_MATRIX</source>
        <translation>Matrice de température complète</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_GREEN_HOT</source>
        <translation>Vert chaud</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HIGH_LIGHT</source>
        <translation>Surbrillance</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HISTOGRAM_ERROR</source>
        <translation>L'histogramme n'a pas pu être créé.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HOT_IRON</source>
        <translation>Fer chaud</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ICE_FIRE</source>
        <translation>Glace et feu</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_FUSION</source>
        <translation>Fusion d'images</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_INPUT</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_SAVE</source>
        <translation>Enregistrer l'image</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_SAVEAS</source>
        <translation>Enregistrer l'image sous</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IN_LIST</source>
        <translation>Cette image figure déjà dans la liste.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IRON_RED</source>
        <translation>Fer rouge</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_BOTH_ENDS</source>
        <translation>Au-dessus et en dessous des deux températures</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_COLOR</source>
        <translation>Couleur de la bande</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_HIGH</source>
        <translation>Au-dessus de la température haute</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_LOW</source>
        <translation>En dessous de la température basse</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_MIDDLE</source>
        <translation>Entre les deux températures</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_NONE</source>
        <translation>Aucune isotherme</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_OTHER_COLOR</source>
        <translation>Couleur de la bande inférieure</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_SLIDER</source>
        <translation>Températures de l'isotherme</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ITEM_ALTITUDE</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_KEY_COLORS</source>
        <translation>Couleurs clés</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_LAVA_TYPE</source>
        <translation>Fulgurite</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MAPPING_SLIDER</source>
        <translation>Plage de température</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_CARE</source>
        <translation>Médical</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_ONE</source>
        <translation>Médical 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_TWO</source>
        <translation>Médical 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_ZERO</source>
        <translation>Médical 0</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_AVERAGE</source>
        <translation>Nom et moyenne</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_HIGH</source>
        <translation>Nom et maximum</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_LOW</source>
        <translation>Nom et minimum</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NO_OBJECT</source>
        <translation>Il n'y a aucun objet d'analyse.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_OBJECT_DATA</source>
        <translation>Données des objets</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_OPEN_FAIL</source>
        <translation>Image non valide.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_POINT_DESCRIPTION</source>
        <translation>Description du recalage des images :</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_POS_NOTES</source>
        <translation>Note de lieu</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_POS_NOTES_NO_MAP</source>
        <translation>Aucune carte web n'est configurée pour afficher la position. Indiquez l'hôte de la carte comme geocoder_host dans le groupe WebMap de %1 (Calorix étant fermé).</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_CONTRAST</source>
        <translation>Arc-en-ciel contrasté</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_ONE</source>
        <translation>Arc-en-ciel 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_THREE</source>
        <translation>Arc-en-ciel 3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_TWO</source>
        <translation>Arc-en-ciel 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_TYPE</source>
        <translation>Arc-en-ciel</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RECT_TEMP_MATRIX</source>
        <translation>Matrice de température de la zone</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RED_HOT</source>
        <translation>Rouge chaud</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RESET</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_REVERSE_ICE_FIRE</source>
        <translation>Glace et feu inversé</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SAVE_FAIL</source>
        <translation>L'image n'a pas pu être enregistrée. Le fichier est inchangé.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SAVING</source>
        <translation>L'image a été modifiée. L'enregistrer ?</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SCALE_HIDE</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SELECT_PALETTE</source>
        <translation>Choisir la palette</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SEPIA_TYPE</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_AVERAGE</source>
        <translation>Moyenne</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_STEPS_TYPE</source>
        <translation>Paliers</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TEMPER_LINE</source>
        <translation>Isotherme</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TEXT_NOTES</source>
        <translation>Note texte</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_THREED_MODE</source>
        <translation>Vue 3D</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TIEM_POSITION</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_ONE</source>
        <translation>Teinte 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_THREE</source>
        <translation>Teinte 3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_TWO</source>
        <translation>Teinte 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_TYPE</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_WHITE_HOT</source>
        <translation>Blanc chaud</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_WINTER_TYPE</source>
        <translation>Hiver</translation>
    </message>
    <message>
        <source>IMAGE_CANNOT_FIND_FILE</source>
        <translation>Le fichier est introuvable.</translation>
    </message>
    <message>
        <source>IMAGE_CANNOT_FIND_SAVE_FILE</source>
        <translation>Le fichier à enregistrer est introuvable.</translation>
    </message>
    <message>
        <source>IMAGE_CONTOUR_MODULE_MISSING</source>
        <translation>Le module des contours n'a pas pu être chargé : aucun contour ne peut être trouvé. Le fichier du programme %1 est manquant ou endommagé. Réinstallez Calorix pour le rétablir.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_APP_NEXT_PROCESS</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_IMAGE_TIP</source>
        <translation>Cette image ne contient pas d'image visible à fusionner.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_ITEM_GUIDE</source>
        <translation>Assistant de fusion d'images</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_ITEM_TIP</source>
        <translation>1. Cliquez sur le bouton du premier point, puis marquez le même emplacement dans l'image visible et dans l'image infrarouge ;
2. Placez de la même façon tous les points de recalage, puis cliquez sur « Suivant » pour fusionner ;
3. Pour modifier les coordonnées des points, cliquez sur « Précédent » et répétez l'étape 1, puis cliquez sur « Suivant » et enfin sur « Enregistrer l'image ».</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_MODULE_MISSING</source>
        <translation>Le module de fusion n'a pas pu être chargé : les images ne peuvent pas être fusionnées. Le fichier du programme %1 est manquant ou endommagé. Réinstallez Calorix pour le rétablir.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_ONE</source>
        <translation>Point 1</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_ONE_LINE</source>
        <translation>Les trois points sont presque alignés. Répartissez-les sur l'image.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_SHARED_LINE</source>
        <translation>Les points %1 et %2 sont sur la même ligne ou la même colonne. Placez chaque point sur une ligne et une colonne qui lui sont propres, dans les deux images.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_THREE</source>
        <translation>Point 3</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_TIP</source>
        <translation>Veuillez sélectionner le bon emplacement du point.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_TWO</source>
        <translation>Point 2</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_WARDNING_TIP</source>
        <translation>Les images ne peuvent pas être écrasées.</translation>
    </message>
    <message>
        <source>IMAGE_HISTOGRAM_OBJECT_INVALID</source>
        <translation>Cet objet d'analyse n'a pas de graphique.</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_LENS</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_MARK</source>
        <translation>Marquage</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_TITLE</source>
        <translation>Informations sur l'image</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_DEVICE_SN</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_DEVICE_TYPE</source>
        <translation>Type d'appareil</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_EMISS_TYPE</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_FILE_SIZE</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_IR_RESOLUTION</source>
        <translation>Résolution infrarouge</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MEASURE_AREA</source>
        <translation>Zone de mesure</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MEASURE_RANGE</source>
        <translation>Plage de mesure</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MODIFY_TIME</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_SHOOT_TIME</source>
        <translation>Date de prise de vue</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_VL_RESOLUTION</source>
        <translation>Résolution visible</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_ATMOS_TRANSMISSIVITY</source>
        <translation>Transmission atmosphérique</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_BAR_EMISSIVITY</source>
        <translation>Émissivité</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_BAR_TITLE</source>
        <translation>Paramètres infrarouges</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_FULL_DISTANCE</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_LIGHT_TRANSMISSIVITY</source>
        <translation>Transmission de l'optique</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_REFLECT_TEMPER</source>
        <translation>Température réfléchie</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_RELATIVE_HUMIDITY</source>
        <translation>Humidité relative</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_AVG_TEMPER</source>
        <translation>Température moyenne</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_BAR_TITLE</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_CENTER_TEMPER</source>
        <translation>Température au centre</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_MAX_TEMPER</source>
        <translation>Température maximale</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_MIN_TEMPER</source>
        <translation>Température minimale</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_AREA_DIMMING</source>
        <translation>Adapter la palette à l'objet</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_CANVAS</source>
        <translation>Image et objets d'analyse</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DELETE_ALL</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DELETE_SELECT</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_DLINE</source>
        <translation>Ligne de différence de température</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_ELLIPSE</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_POINT</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_POLYGON</source>
        <translation>Polygone</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_RECT</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_SLINE</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_DIAGONAL</source>
        <translation>Retourner en diagonale</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_HORIZONTAL</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_VERTICALLY</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_ITEM_COLLECT</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_ITEM_SELECT</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_REDO</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_RESET_SIZE</source>
        <translation>Taille d'origine</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_STROKE_TOOL</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE</source>
        <translation>Triphasé</translation>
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
        <translation>Pivoter à gauche</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_TURN_RIGHT</source>
        <translation>Pivoter à droite</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_UNDO</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ADHESIVE_TAPE</source>
        <translation>Ruban adhésif</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ALUMINUM</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ASPHALT</source>
        <translation>Asphalte</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BLACK_ALUMINUM</source>
        <translation>Aluminium noir</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BLACK_PAPER</source>
        <translation>Papier noir</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BRICK</source>
        <translation>Brique</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_CAST_IRON</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_CONCRETE</source>
        <translation>Béton</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_COPPER</source>
        <translation>Cuivre</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_COPPER_OXIDE</source>
        <translation>Oxyde de cuivre</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_GYPSUM</source>
        <translation>Plâtre</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_PAINT</source>
        <translation>Peinture</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_PLASTIC</source>
        <translation>Plastique</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_POLY_CARBONATE</source>
        <translation>Polycarbonate</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_RUBBER</source>
        <translation>Caoutchouc</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_RUST</source>
        <translation>Rouille</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_SKIN</source>
        <translation>Peau</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_SOIL</source>
        <translation>Terre</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_STAINLESS_STEEL</source>
        <translation>Acier inoxydable</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_WATER</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_WOOD</source>
        <translation>Bois</translation>
    </message>
    <message>
        <source>THREE_DIMEN_FAIL_TIP</source>
        <translation>La vue 3D n'a pas pu être créée.</translation>
    </message>
    <message>
        <source>THREE_DIMEN_RESER_PERSPECTIVE</source>
        <translation>Réinitialiser la vue</translation>
    </message>
    <message>
        <source>THREE_DIMEN_TIP_TEXT</source>
        <translation>Remarques :
1. Maintenez le bouton droit de la souris enfoncé et déplacez la souris pour faire pivoter la vue ;
2. Tournez la molette de la souris pour zoomer ou dézoomer.</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_DATA_ANALYSIS</source>
        <translation>Analyse des données :</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_EDIT_TEMPERATURES</source>
        <translation>Modifier les températures</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_EDIT_SUGGESTION</source>
        <translation>Modifier la recommandation</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL</source>
        <translation>Gravité du défaut :</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_ERROR</source>
        <translation>Panne</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_HIGH</source>
        <translation>Défaut urgent</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_LOW</source>
        <translation>Défaut général</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_MID</source>
        <translation>Défaut grave</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_NOTHING</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT</source>
        <translation>Recommandation :</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_1</source>
        <translation>Il est recommandé de relever la caractéristique courant-tension ou d'effectuer un essai de décharges partielles</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_2</source>
        <translation>Il est recommandé de contrôler les pertes diélectriques et d'effectuer une chromatographie de l'huile</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_3</source>
        <translation>Il est recommandé d'effectuer un essai de caractérisation ou un essai de décharges partielles</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_4</source>
        <translation>Il est recommandé de contrôler les pertes diélectriques, la chromatographie de l'huile, les pertes à vide, etc.</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_5</source>
        <translation>Il est recommandé de contrôler les pertes diélectriques</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_6</source>
        <translation>Il est recommandé de contrôler à nouveau l'isolateur composite</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_1</source>
        <translation>Il est recommandé de vérifier et d'éliminer immédiatement le défaut de l'équipement</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_2</source>
        <translation>Il est recommandé de vérifier la résistance de contact et d'éliminer immédiatement le défaut de l'équipement</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_3</source>
        <translation>Il est recommandé de vérifier le fusible et d'éliminer immédiatement le défaut de l'équipement</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_4</source>
        <translation>Il est recommandé de vérifier les pertes diélectriques et d'éliminer immédiatement le défaut de l'équipement</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_5</source>
        <translation>Il est recommandé de vérifier la chromatographie de l'huile et le déclenchement de l'alarme gaz du relais Buchholz, et de faire éliminer immédiatement le défaut de l'équipement</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_1</source>
        <translation>Il est recommandé de consigner le défaut et de prévoir une maintenance périodique</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_2</source>
        <translation>Il est recommandé de consigner le défaut, de vérifier la résistance de contact et de prévoir une maintenance périodique</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_3</source>
        <translation>Il est recommandé de consigner le défaut, de vérifier le fusible et de prévoir une maintenance périodique</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_4</source>
        <translation>Il est recommandé de consigner le défaut, de vérifier les pertes diélectriques et de prévoir une maintenance périodique</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_5</source>
        <translation>Il est recommandé de consigner le défaut et de vérifier la chromatographie de l'huile ainsi que le déclenchement de l'alarme gaz du relais Buchholz</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_6</source>
        <translation>Il est recommandé de contrôler à nouveau avec précision les isolateurs en porcelaine</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_1</source>
        <translation>Il est recommandé de consigner et de vérifier le défaut, puis d'établir un plan de maintenance</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_2</source>
        <translation>Il est recommandé de consigner le défaut, de vérifier la résistance de contact et d'établir un plan de maintenance</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_3</source>
        <translation>Il est recommandé de consigner le défaut, de vérifier le fusible et d'établir un plan de maintenance</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_4</source>
        <translation>Il est recommandé de consigner le défaut, de vérifier les pertes diélectriques et d'établir un plan de maintenance</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_5</source>
        <translation>Il est recommandé de vérifier la chromatographie de l'huile et le déclenchement de l'alarme gaz du relais Buchholz, et de planifier une maintenance</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE</source>
        <translation>Type de défaut :</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_1</source>
        <translation>Mauvais contact</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_10</source>
        <translation>Endommagement, desserrage, infiltration d'eau</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_11</source>
        <translation>Humidité, vieillissement, anomalie</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_2</source>
        <translation>Court-circuit du circuit magnétique</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_3</source>
        <translation>Pertes diélectriques trop élevées</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_4</source>
        <translation>Calibre du fusible insuffisant</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_5</source>
        <translation>Pertes anormales du circuit magnétique</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_6</source>
        <translation>Flux de fuite magnétique</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_7</source>
        <translation>Court-circuit partiel du circuit magnétique</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_8</source>
        <translation>Courant de fuite dû à la pollution de l'isolateur</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_9</source>
        <translation>Échauffement de l'isolateur</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT</source>
        <translation>Équipement :</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_1</source>
        <translation>Jonction de pièces métalliques</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_10</source>
        <translation>Valve de convertisseur CCHT</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_10_1</source>
        <translation>Réactance</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_11</source>
        <translation>Transformateur</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_11_1</source>
        <translation>Cuve</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12</source>
        <translation>Transformateur sec, transformateur de mise à la terre, réactance série, réactance shunt (isolation classe F)</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12_1</source>
        <translation>Circuit magnétique</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12_2</source>
        <translation>Enroulement</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13</source>
        <translation>Transformateur de tension (y compris transformateur capacitif de tension)</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13_1</source>
        <translation>10 kV, type résine coulée</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13_2</source>
        <translation>Immergé dans l'huile</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_14</source>
        <translation>Condensateur de couplage</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_14_1</source>
        <translation>Immergé dans l'huile</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_15</source>
        <translation>Condensateur de compensation</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_16</source>
        <translation>Traversée haute tension</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_17</source>
        <translation>Parafoudre à oxyde de zinc</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18</source>
        <translation>Isolateur</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18_1</source>
        <translation>Isolateur en porcelaine</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18_2</source>
        <translation>Isolateur composite</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_19</source>
        <translation>Extrémité de câble</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_1_1</source>
        <translation>Raccord et pince</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2</source>
        <translation>Raccord de conducteur de ligne</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_1</source>
        <translation>Pince d'ancrage</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_2</source>
        <translation>Manchon de jonction</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_3</source>
        <translation>Manchon de réparation</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_4</source>
        <translation>Raccord à rainures parallèles</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_5</source>
        <translation>Raccord de bretelle</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_6</source>
        <translation>Raccord en T</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_7</source>
        <translation>Cosse d'appareillage</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3</source>
        <translation>Sectionneur</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3_1</source>
        <translation>Tête rotative</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3_2</source>
        <translation>Couteau</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_4</source>
        <translation>Jonction entre équipement électrique et pièces métalliques</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_4_1</source>
        <translation>Raccord et pince</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_5</source>
        <translation>Conducteur métallique</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6</source>
        <translation>Disjoncteur</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6_1</source>
        <translation>Contacts mobile et fixe</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6_2</source>
        <translation>Contact intermédiaire</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7</source>
        <translation>Transformateur de courant</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_1</source>
        <translation>Connexion interne</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_2</source>
        <translation>10 kV, type résine coulée</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_3</source>
        <translation>Immergé dans l'huile</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_8</source>
        <translation>Traversée</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_8_1</source>
        <translation>Tête de traversée</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_9</source>
        <translation>Condensateur</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_9_1</source>
        <translation>Fusible</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_FOCUS</source>
        <translation>Mise au point auto</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_SCREENSHOT</source>
        <translation>Capture automatique</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_TYPE</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECTED_TIME</source>
        <translation>Durée de connexion</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_BREAK</source>
        <translation>La connexion a été interrompue.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_DEVICE</source>
        <translation>Connecter l'appareil</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_FAILED</source>
        <translation>La connexion a échoué.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_NAME</source>
        <translation>Nom de l'appareil</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_TYPE</source>
        <translation>Type de connexion</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONTRAST_TEMPER</source>
        <translation>Comparaison de températures</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONTROL_DEVICE</source>
        <translation>Contrôle de l'appareil</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CREATE_OBJECT</source>
        <translation>Veuillez d'abord créer un objet d'analyse.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DATA_FUNCTION</source>
        <translation>Type de données</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DATA_OBJECT_SELECT</source>
        <translation>Sélection des objets</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_CONNECTED</source>
        <translation>Appareil connecté</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_DISCONNECT</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_NOTCONNECTED</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_EXPORT_POS</source>
        <translation>Exporter vers</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_EXPORT_TYPE</source>
        <translation>Format d'export</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FAR_FOCUS</source>
        <translation>Mise au point loin</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FOCUS_CONTROL</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FRAME_TYPE</source>
        <translation>Programmée</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_ALARM</source>
        <translation>Alarme haute</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_LOW_ALARM</source>
        <translation>Alarme haute et basse</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_TEMPER</source>
        <translation>Température haute</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_IMAGE_COUNT</source>
        <translation>Nombre d'images</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_INVALID_ADDRESS</source>
        <translation>Adresse non valide.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_INVALID_VIDEO</source>
        <translation>Le fichier vidéo est introuvable.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_LOW_ALARM</source>
        <translation>Alarme basse</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_LOW_TEMPER</source>
        <translation>Température basse</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_COMPEN</source>
        <translation>Compensation manuelle</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_SCENE</source>
        <translation>Correction de scène</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_SHUTTER</source>
        <translation>Correction par obturateur</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MEAR_FOCUS</source>
        <translation>Mise au point près</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_NO_ALARM</source>
        <translation>Pas d'alarme</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_CURVE</source>
        <translation>Courbes des objets</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_FULL</source>
        <translation>Impossible d'ajouter d'autres objets.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_NAME</source>
        <translation>Nom de l'objet</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_TEMPER</source>
        <translation>Température des objets</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_TYPE</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_DISTANCE</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_EMISSIVITY</source>
        <translation>Émissivité</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_HUMIDITY</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_BOTTOM</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_CENTER</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_LEFT</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_RIGHT</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_TOP</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OPEN_RECORD</source>
        <translation>Ouvrir un enregistrement</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OPEN_VIDEO_FAILED</source>
        <translation>La vidéo n'a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_HUE</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_LIGHT</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_SATURATION</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PATH_BROWSER</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PAUSE_PLAYING</source>
        <translation>Mettre en pause</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PLAY_POSITION</source>
        <translation>Position de lecture</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PLAY_SPEED</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_FILE</source>
        <translation>Fichier d'enregistrement</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_SUCCESS</source>
        <translation>Enregistrement sauvegardé</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_REFLECT_TEMPER</source>
        <translation>Température réfléchie</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SAVE_IMAGE</source>
        <translation>Enregistrer l'image</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_FAILED</source>
        <translation>La capture a échoué.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_PATH</source>
        <translation>Dossier des captures</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_SUCCESS</source>
        <translation>Capture enregistrée</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SELECT_ALL_OBJECT</source>
        <translation>Sélectionner tous les objets</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SELECT_OBJECT</source>
        <translation>Veuillez sélectionner un objet.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SHOW_POSITION</source>
        <translation>Position d'affichage</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SPACE_TIME</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_CAPTURE</source>
        <translation>Démarrer la capture</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_PLAYING</source>
        <translation>Lancer la lecture</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_RECORDING</source>
        <translation>Démarrer l'enregistrement</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_TIME</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_CAPTURE</source>
        <translation>Arrêter la capture</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_RECORDING</source>
        <translation>Arrêter l'enregistrement</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_START_STALLED</source>
        <translation>L'enregistrement n'a pas pu démarrer : le disque ou le partage réseau de son dossier n'a pas répondu. Vérifiez-le, puis réessayez.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_START_FAILED</source>
        <translation>L'enregistrement n'a pas pu démarrer : ses fichiers n'ont pas pu être créés dans ce dossier. Vérifiez qu'on peut y écrire, puis réessayez.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_STOP_STALLED</source>
        <translation>L'enregistrement a été arrêté ; ses fichiers n'ont pas pu être terminés : le disque ou le partage réseau de leur dossier n'a pas répondu. Ils seront terminés s'il répond tant que Calorix est ouvert.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_STOP_FAILED</source>
        <translation>L'enregistrement a été arrêté ; ses fichiers n'ont pas pu être terminés : l'écriture dans leur dossier a échoué (le disque est peut-être plein). Ils se lisent jusqu'à l'endroit où l'écriture s'est arrêtée.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_ENDED_SLOW</source>
        <translation>L'enregistrement a été arrêté : le disque ou le partage réseau de son dossier n'a pas suivi la caméra. Ses fichiers reçoivent chaque image enregistrée jusque-là, à mesure que le disque rattrape son retard.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_ENDED_SILENT</source>
        <translation>L'enregistrement a été arrêté : le disque ou le partage réseau de son dossier ne répond plus. Ses fichiers recevront chaque image enregistrée jusque-là s'il répond tant que Calorix est ouvert.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_ENDED_FULL</source>
        <translation>L'enregistrement a été arrêté : le disque de son dossier est plein. Ses fichiers se lisent jusqu'à l'endroit où l'écriture s'est arrêtée.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_ENDED_FAILED</source>
        <translation>L'enregistrement a été arrêté : l'écriture dans son dossier a échoué. Ses fichiers se lisent jusqu'à l'endroit où l'écriture s'est arrêtée.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_STOP_EMPTY</source>
        <translation>L'enregistrement a été arrêté avant de contenir une image : ses fichiers ne peuvent pas être lus.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_TIME</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TAKE_PICTURE</source>
        <translation>Prendre une image</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TEMPER_ALARM</source>
        <translation>Alarme de température</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TEMPER_CURVE</source>
        <translation>Courbe de température</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TIME_SPACE</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TRY_FALLBACK_ADDRESS</source>
        <translation>Aucune caméra n'a répondu à l'adresse %1. Essayer %2, l'adresse du point d'accès propre à la caméra ?</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TYPE_CUSTOM</source>
        <translation>Utilisateur</translation>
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
        <translation>images</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_VIDEO_PARAM</source>
        <translation>Informations sur la vidéo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_FOOTER</source>
        <translation>Ajouter un pied de page</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_HEADER</source>
        <translation>Ajouter un en-tête</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_NUMBER</source>
        <translation>Ajouter le numéro de page</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_CENTRE</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_LEFT</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_RIGHT</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ANALYZE_OBJECT</source>
        <translation>Objets d'analyse :</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_CELL_SPAN</source>
        <translation>Fusion de cellules</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_CHART_PARAMS</source>
        <translation>Paramètres du graphique</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_COMPARED_OBJECTS</source>
        <translation>Objets comparés</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_DISPLAYED_CONTENTS</source>
        <translation>Contenu affiché</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_DISPLAYE_DATE_TIME</source>
        <translation>Afficher la date et l'heure</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_FONT_BOLD</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_FONT_ITALIC</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_FONT_UNDERLINE</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_HORIZEN_MARGIN</source>
        <translation>Marge horizontale</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_PARAMS</source>
        <translation>Paramètres de l'image</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE</source>
        <translation>Type d'image</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_IR</source>
        <translation>Infrarouge</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_NORMAL</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_VL</source>
        <translation>Lumière visible</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_INSERT_LOGO</source>
        <translation>Insérer un logo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_DEFAULT</source>
        <translation>Logo par défaut</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_DUMMY</source>
        <translation>Logo d'exemple</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_POSITION</source>
        <translation>Position du logo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_PAGE_MARGIN</source>
        <translation>Marges de la page</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_PAGE_PARAMS</source>
        <translation>Paramètres de la page</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_RELATED_IMAGE</source>
        <translation>Image associée</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_SELECT_LOGO_PATH</source>
        <translation>Choisir un logo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_SETTINGS</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_CELL_ATTRIBUTES</source>
        <translation>Propriétés des cellules</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_COLUMNS</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_PARAMS</source>
        <translation>Paramètres du tableau</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_ROWS</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE</source>
        <translation>Type de tableau</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_COMPARE</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_NORMAL</source>
        <translation>Tableau simple</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_OBJECT</source>
        <translation>Tableau des objets</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_PARAM</source>
        <translation>Tableau des paramètres</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEMP_TYPE</source>
        <translation>Type de température</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEXT_PARAMS</source>
        <translation>Paramètres du texte</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_VERTICAL_MARGIN</source>
        <translation>Marge verticale</translation>
    </message>
    <message>
        <source>REPORT_COVER_DATE</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>REPORT_COVER_DETAILS</source>
        <translation>Détails de l'inspection</translation>
    </message>
    <message>
        <source>REPORT_COVER_INSPECTOR</source>
        <translation>Inspecteur</translation>
    </message>
    <message>
        <source>REPORT_COVER_SITE</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>REPORT_COVER_TITLE</source>
        <translation>Rapport d'inspection infrarouge</translation>
    </message>
    <message>
        <source>REPORT_CREATE_REPORT_WARNING</source>
        <translation>Le rapport n'a pas pu être créé.</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP</source>
        <translation>Un rapport doit comporter au moins une page.</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP2</source>
        <translation>Supprimer cette page ?</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP3</source>
        <translation>Le rapport a déjà une page de couverture. La remplacer ?</translation>
    </message>
    <message>
        <source>REPORT_EDIT_ADD_TEMPLATE</source>
        <translation>Ajouter un modèle</translation>
    </message>
    <message>
        <source>REPORT_EDIT_DELETE_SELECT</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>REPORT_EDIT_FILE_INPUT</source>
        <translation>Importer un fichier</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_ARROW</source>
        <translation>Insérer une flèche</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_IMAGE</source>
        <translation>Insérer une image</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_TABLE</source>
        <translation>Insérer un tableau</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_TEXT</source>
        <translation>Insérer du texte</translation>
    </message>
    <message>
        <source>REPORT_EDIT_NEW_REPORT</source>
        <translation>Nouveau rapport</translation>
    </message>
    <message>
        <source>REPORT_EDIT_PRINT_REPORT</source>
        <translation>Imprimer le rapport</translation>
    </message>
    <message>
        <source>REPORT_EDIT_SAVEAS_REPORT</source>
        <translation>Enregistrer le rapport sous</translation>
    </message>
    <message>
        <source>REPORT_EDIT_SAVE_REPORT</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_HISTORY_WARNING</source>
        <translation>Le rapport n'a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_LEFT_OUT</source>
        <translation>Images placées : %1. Non placées : %2, car certaines n'ont pas pu être lues comme images radiométriques et le rapport n'a plus de place libre pour les autres images infrarouges.</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_NO_PLACE</source>
        <translation>Images placées : %1. Non placées : %2, car le rapport n'a plus de place libre pour des images infrarouges à partir de la page affichée. Ajoutez des pages pour les placer.</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_UNREADABLE</source>
        <translation>Images placées : %1. Non placées : %2, car elles n'ont pas pu être lues comme images radiométriques.</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING1</source>
        <translation>Aucune des images choisies n'est utilisable.</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING2</source>
        <translation>La page n'a plus de place libre pour une image.</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING3</source>
        <translation>Le fichier image est introuvable.</translation>
    </message>
    <message>
        <source>REPORT_INSERT_ARROW_LIMIT</source>
        <translation>Une page contient au plus 10 flèches. Supprimez une flèche pour en dessiner une autre.</translation>
    </message>
    <message>
        <source>REPORT_LOCAL_IMAGE</source>
        <translation>Image locale</translation>
    </message>
    <message>
        <source>REPORT_PAGE_FOOTER</source>
        <translation>Pied de page</translation>
    </message>
    <message>
        <source>REPORT_PAGE_FOOTER_ADD</source>
        <translation>Ajouter le texte du pied de page</translation>
    </message>
    <message>
        <source>REPORT_PAGE_HEADER</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>REPORT_PAGE_HEADER_ADD</source>
        <translation>Ajouter le texte de l'en-tête</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_DEFAULT</source>
        <translation>Nouvelle page</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_LAST_TEMPLATE</source>
        <translation>Nouvelle page à partir du dernier modèle</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_TEMPLATE</source>
        <translation>Nouvelle page à partir d'un modèle</translation>
    </message>
    <message>
        <source>REPORT_PAGE_DELETE</source>
        <translation>Supprimer la page</translation>
    </message>
    <message>
        <source>REPORT_PAGE_TEXT_LIMIT</source>
        <translation>L'en-tête et le pied de page contiennent au plus %1 caractères ; le surplus n'est pas repris.</translation>
    </message>
    <message>
        <source>REPORT_PLACEHOLDER_SMART_ANALYZE</source>
        <translation>Résultat de l'analyse IA</translation>
    </message>
    <message>
        <source>REPORT_PLACEHOLDER_TEXT_ELEMENT</source>
        <translation>Saisissez le texte</translation>
    </message>
    <message>
        <source>REPORT_PLACE_ELEMENT_OUTSIDE</source>
        <translation>L'élément ne peut pas être placé ici : il dépasserait les marges de la page (la partie rouge). Déplacez-le vers l'intérieur de la page et cliquez de nouveau.</translation>
    </message>
    <message>
        <source>REPORT_PLACE_ELEMENT_OVERLAP</source>
        <translation>L'élément ne peut pas être placé ici : il chevaucherait un autre élément (la partie rouge). Déplacez-le vers une zone libre de la page et cliquez de nouveau.</translation>
    </message>
    <message>
        <source>REPORT_RECENT_SAVE_REPORT</source>
        <translation>Rapports enregistrés récemment</translation>
    </message>
    <message>
        <source>REPORT_SAVE_CACHE_WARNING</source>
        <translation>Le rapport a été enregistré, mais il n'a pas pu être ajouté aux rapports récents.</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP</source>
        <translation>%1 a été modifié. L'enregistrer ?</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP2</source>
        <translation>Le rapport a été enregistré.</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP3</source>
        <translation>Le rapport n'a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_COMPARE</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_NORMAL</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_NOTES</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_OBJECT</source>
        <translation>Objets d'analyse</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_PARAM</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_ADD_CONTENT</source>
        <translation>Ajouter une page de contenu</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_ADD_COVER</source>
        <translation>Ajouter une page de couverture</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_CONTENT_PAGE</source>
        <translation>Page de contenu</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_COVER_PAGE</source>
        <translation>Page de couverture</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_DEFAULT</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_DELETE_PAGE</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_EXPORT</source>
        <translation>Exporter le modèle</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_EXPORT_WARNING</source>
        <translation>Le modèle n'a pas pu être exporté.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_IMPORT</source>
        <translation>Importer un modèle</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_IMPORT_STORE_WARNING</source>
        <translation>Le modèle n'a pas pu être enregistré dans le dossier des modèles.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_IMPORT_WARNING</source>
        <translation>Veuillez choisir un modèle créé avec ce programme.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_MANAGE</source>
        <translation>Gérer les modèles</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_RENAME</source>
        <translation>Renommer le modèle</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_SELECT</source>
        <translation>Choisir un modèle</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_SET_DEFAULT</source>
        <translation>Définir par défaut</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING1</source>
        <translation>Une page contenant des images infrarouges ne peut pas être une page de couverture.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING2</source>
        <translation>Une page sans image infrarouge ne peut pas être une page de contenu.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING3</source>
        <translation>Les modèles intégrés ne peuvent pas être supprimés.</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_CONTENT_IMAGE</source>
        <translation>Images des pages de contenu</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_CONTENT_PAGE</source>
        <translation>Page de contenu</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_COVER_PAGE</source>
        <translation>Page de couverture</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_EXPORT_FINISHED_TIPS</source>
        <translation>Les rapports ont été exportés.</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_EXPORT_MORE</source>
        <translation>Un rapport par image</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_OVERWRITE_TIPS</source>
        <translation>Certains de ces fichiers de rapport existent déjà. Les remplacer ?</translation>
    </message>
    <message>
        <source>FAST_REPORT_SELECT_CONTENT_TIPS</source>
        <translation>Veuillez choisir un modèle de page de contenu.</translation>
    </message>
    <message>
        <source>FAST_REPORT_SELECT_IMAGE_TIPS</source>
        <translation>Veuillez ajouter des images pour les pages de contenu.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_ANALYZE_DEFAULT_POS</source>
        <translation>Position de l'étiquette</translation>
    </message>
    <message>
        <source>SETTING_PAGE_ANALYZE_LINE_CUROUS</source>
        <translation>Lecture du profil</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_ANALYZEOBJ_POS_SHOW</source>
        <translation>Afficher la position des objets</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CHOOSE_FILE</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CUROUS_COLOR</source>
        <translation>Couleur des marqueurs</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CUROUS_INFO</source>
        <translation>Marqueurs</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_DEFAULT_LINK_LOCAL_FILE</source>
        <translation>Supprimer aussi les fichiers locaux</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_DISTANCE_UNIT_SETTING</source>
        <translation>Unité de distance</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_EXPORT_FILE</source>
        <translation>Exporter le fichier</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_EXPORT_SPECIAL_SETTING</source>
        <translation>Exporter les préférences</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_FONT_COLOR</source>
        <translation>Couleur de police</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_FONT_SIZE</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_GLOBAL_CUROUS</source>
        <translation>Marqueurs de l'image entière</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_HISTORY_RETRACT_NUM</source>
        <translation>Niveaux d'annulation</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_IMPAORT_SPECIAL_SETTING</source>
        <translation>Importer les préférences</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_LANGUAGE_SETTING</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_ONEKEY_RECOVER</source>
        <translation>Tout restaurer</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_PIC_CUROUS</source>
        <translation>Marqueurs des objets</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_PRECISE_UNIT_SETTING</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_RECOVER_FACTORY_SETTING</source>
        <translation>Restaurer les paramètres d'usine</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SETTING</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_LANGUAGE</source>
        <translation>Langue de l'interface</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_PARAM</source>
        <translation>Paramètres système</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_UNIT</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_TEMP_UNIT_SETTING</source>
        <translation>Unité de température</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_CODE</source>
        <translation>Yard</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_INCH</source>
        <translation>Pouce</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_METER</source>
        <translation>Mètre</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_CHOOSE_MULTIPLE_OBJ</source>
        <translation>Sélectionner plusieurs objets</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_CLASH_AT_START</source>
        <translation>%1 était aussi le raccourci de « %2 » ; cette fonction a donc reçu son raccourci par défaut %3.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_CLASH_AT_START_NO_KEY</source>
        <translation>%1 était aussi le raccourci de « %2 » ; cette fonction n'a donc plus de raccourci.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_CUSTOM_DELETE</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_DEACTIVE</source>
        <translation>Désactiver les raccourcis</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_AND_REASON</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_CUSTOM</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_MENU</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_NAME</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_PIC_TOOLBAR</source>
        <translation>Outils d'image</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_REPORT_EDITBAR</source>
        <translation>Outils de rapport</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_VIDEO_TOOLBAR</source>
        <translation>Outils vidéo</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_NAME</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_KEY_HELD</source>
        <translation>%1 est déjà le raccourci de « %2 ».</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_KEY_RESERVED</source>
        <translation>%1 est réservé à l'édition de texte et ne peut pas servir de raccourci.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_NAME</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_NO_KEY</source>
        <translation>aucun raccourci</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_OPERATE_TIPS1</source>
        <translation>Double-cliquez sur une cellule de raccourci, puis appuyez sur la touche ou maintenez la combinaison de touches.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_OPERATE_TIPS2</source>
        <translation>Un point d'exclamation signale un raccourci déjà utilisé ; un clic ailleurs rétablit le raccourci précédent.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_CHOOSE_CUROUS</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_LINE</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_MARK</source>
        <translation>Marquage</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_POINT</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_RECOVER_SIZE</source>
        <translation>Taille d'origine</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_RECOVER_DEFAULT_SETTING</source>
        <translation>Rétablir par défaut</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_ANALYZE_OBJ</source>
        <translation>Insérer un objet d'analyse</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_GRAPH</source>
        <translation>Insérer un graphique linéaire</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_HISTOGRAM</source>
        <translation>Insérer un histogramme</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_SETTING</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_NEXT_FRAME</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_PREV_FRAME</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_SKIP_FRAME</source>
        <translation>Sauter des images</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_START_OR_PAUSE</source>
        <translation>Lecture/Pause</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_STOP</source>
        <translation>Arrêt</translation>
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
        <translation>Température sous la souris</translation>
    </message>
    <message>
        <source>SETTING_PAGE_PALETTE_SAVE</source>
        <translation>Enregistrer la palette</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_AUTO_LOAD_INSIGHT</source>
        <translation>Charger automatiquement l'analyse IA</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DEFAULT_LOGO</source>
        <translation>Logo par défaut</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DEFAULT_SETTING</source>
        <translation>Valeurs par défaut du rapport</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DISTANCE</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_EMISS</source>
        <translation>Émissivité</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_EXPORT_AUTO_SAVE</source>
        <translation>Ouvrir le rapport après l'export</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_OBJ_PARAM_INFO</source>
        <translation>Paramètres des objets</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_DATE</source>
        <translation>Date de l'image</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_DEVTYPE</source>
        <translation>Modèle de l'appareil</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_FILE_NAME</source>
        <translation>Nom du fichier image</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_GPS</source>
        <translation>Position GPS</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_PARAM_INFO</source>
        <translation>Paramètres de l'image</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_TIME</source>
        <translation>Heure de l'image</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_REPORT_DATE</source>
        <translation>Date du rapport</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_REPORT_TIME</source>
        <translation>Heure du rapport</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_SAVE_FORMAT</source>
        <translation>Format d'enregistrement</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_SETTING</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_TEMP_DIFF_INFO</source>
        <translation>Étiquettes des objets</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TEMP_CUROUS_MAX_MIN</source>
        <translation>Maximum et minimum</translation>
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
        <translation>Les préférences n'ont pas pu être exportées. Aucun fichier n'a été modifié.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_EXPORT_REPLACE</source>
        <translation>Un fichier de préférences portant ce nom et l'extension .db existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_HOTKEYS_NOT_TAKEN</source>
        <translation>Ces raccourcis n'ont pas été pris en compte ; leurs fonctions gardent leur raccourci précédent :
%1
Enregistrer les autres paramètres ?</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_IMPORT_FAIL</source>
        <translation>Ce fichier ne contient aucune préférence utilisable. Rien n'a été modifié.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_IMPORT_HOTKEYS_KEPT</source>
        <translation>Les raccourcis du fichier pour ces fonctions sont manquants, réservés, répétés ou non valides et n'ont pas été pris en compte ; chaque fonction a le raccourci indiqué :
%1</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_IMPORT_PARTIAL</source>
        <translation>Ces paramètres manquaient dans le fichier, ou leurs valeurs étaient illisibles ou hors limites, et n'ont pas été appliqués ; chacun garde sa valeur actuelle :
%1</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_IMPORT_UNREADABLE</source>
        <translation>Impossible de lire ce fichier. Rien n'a été modifié.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_KEY_NOT_ALLOWED</source>
        <translation>%1 ne peut pas servir de raccourci : les chiffres, la ponctuation et les touches servant à saisir et à modifier du texte ne sont pas autorisés.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_KEY_ALTGR</source>
        <translation>%1 ne peut pas servir de raccourci : avec AltGr, une touche saisit un caractère de la disposition du clavier. Choisissez une touche sans AltGr.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_KEY_UNNAMED</source>
        <translation>Cette touche n'a pas de nom identique sur toutes les dispositions de clavier ; elle ne peut donc pas servir de raccourci.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_UNREADABLE_AT_START</source>
        <translation>Le raccourci enregistré de cette fonction était illisible ; elle a donc reçu son raccourci par défaut %1.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_UNREADABLE_AT_START_NO_KEY</source>
        <translation>Le raccourci enregistré de cette fonction était illisible ; elle n'a donc plus de raccourci.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_FILTER_DB</source>
        <translation>Fichiers de base de données (*.db)</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_RECOVER_FACTORY</source>
        <translation>Rétablir tous les paramètres d'usine ?</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_RECOVER_FACTORY_SUCCESS</source>
        <translation>Paramètres d'usine rétablis</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_SAVE_FAIL</source>
        <translation>Les paramètres n'ont pas pu être enregistrés et conservent leur valeur précédente.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_SAVING</source>
        <translation>Les informations ont été modifiées. Voulez-vous les enregistrer ?</translation>
    </message>
    <message>
        <source>HELP_PAGE_BACKGROUND_DOWNLOAD</source>
        <translation>后台下载</translation>
    </message>
    <message>
        <source>HELP_PAGE_FILTER_PDF</source>
        <translation>Fichiers PDF (*.pdf)</translation>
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
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>HELP_PAGE_DOWNLOAD_FAIL</source>
        <translation>Le manuel n'a pas pu être enregistré. Le fichier choisi est inchangé.</translation>
    </message>
    <message>
        <source>HELP_PAGE_DOWNLOAD_REPLACE</source>
        <translation>Un fichier portant ce nom et l'extension .pdf existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>HELP_PAGE_ITREATION_INSTRUCTION</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>HELP_PAGE_LATEST_VERSION</source>
        <translation>当前已是最新版本</translation>
    </message>
    <message>
        <source>HELP_PAGE_LOCAL_SYSTEM_VERSION</source>
        <translation>Système d'exploitation :</translation>
    </message>
    <message>
        <source>HELP_PAGE_MANUAL_MISSING</source>
        <translation>Le manuel d'utilisation n'est pas disponible.</translation>
    </message>
    <message>
        <source>HELP_PAGE_MONITOR_RESOLUTION</source>
        <translation>Écran :</translation>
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
        <translation>Ouvrir le lien</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_ADDRESS</source>
        <translation>Dossier d'installation :</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_LANGUAGE</source>
        <translation>Langue du logiciel :</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_VERSION</source>
        <translation>Version du logiciel :</translation>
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
        <translation>Langue du système :</translation>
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
        <translation>Télécharger la mise à jour</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_TITLE</source>
        <translation>Télécharger la mise à jour :</translation>
    </message>
    <message>
        <source>HELP_PAGE_USER_MANUAL</source>
        <translation>Manuel d'utilisation</translation>
    </message>
    <message>
        <source>HELP_PAGE_VERSION_UPDATE</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_VIDEO_MODULE_MISSING</source>
        <translation>Impossible d'ouvrir les vidéos : le fichier du programme %1 est manquant ou endommagé. Réinstallez Calorix pour le rétablir.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CAMERA_MODULE_MISSING</source>
        <translation>Impossible de connecter une caméra : le fichier du programme %1 est manquant ou endommagé. Réinstallez Calorix pour le rétablir.</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FTP_MODULE_MISSING</source>
        <translation>Impossible d'importer des fichiers depuis la caméra : le fichier du programme %1 est manquant ou endommagé. Réinstallez Calorix pour le rétablir.</translation>
    </message>
    <message>
        <source>REPORT_EXPORT_MODULE_MISSING</source>
        <translation>Impossible d'enregistrer les rapports en fichier Word ou PDF : le fichier du programme %1 est manquant ou endommagé. Réinstallez Calorix pour le rétablir.</translation>
    </message>
    <message>
        <source>REPORT_PRINT_MODULE_MISSING</source>
        <translation>Impossible d'imprimer les rapports : le fichier du programme %1 est manquant ou endommagé. Réinstallez Calorix pour le rétablir.</translation>
    </message>
    <message>
        <source>HELP_PAGE_MANUAL_MODULE_MISSING</source>
        <translation>Impossible d'afficher le manuel d'utilisation : le fichier du programme %1 est manquant ou endommagé. Réinstallez Calorix pour le rétablir.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AUDIO_NOTES_MODULE_MISSING</source>
        <translation>Impossible de lire les notes vocales : le fichier du programme %1 est manquant ou endommagé. Réinstallez Calorix pour le rétablir.</translation>
    </message>
    <message>
        <source>HELP_PAGE_NOTES_MISSING</source>
        <translation>Impossible d'afficher les notes de version : le fichier %1 est manquant. Réinstallez Calorix pour le rétablir.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OPEN_STALLED</source>
        <translation>La vidéo n'a pas pu être ouverte : le disque ou le partage réseau qui la contient n'a pas répondu. Vérifiez-le, puis réessayez.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PLAY_STALLED</source>
        <translation>La lecture s'est arrêtée : le disque ou le partage réseau qui contient la vidéo n'a pas répondu. Vérifiez-le, puis ouvrez de nouveau la vidéo.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_FOLDER_MISSING</source>
        <translation>Les modèles de rapport intégrés sont manquants : le dossier %1 est introuvable. Réinstallez Calorix pour le rétablir.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_FOLDER_EMPTY</source>
        <translation>Les modèles de rapport intégrés sont manquants : le dossier %1 n'en contient aucun. Réinstallez Calorix pour les rétablir.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_FOLDER_UNREADABLE</source>
        <translation>Les modèles de rapport intégrés ne peuvent pas être lus : le dossier %1 ou ses fichiers de modèle sont illisibles ou endommagés. Réinstallez Calorix pour les rétablir.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_OPEN_STALLED</source>
        <translation>L'image n'a pas pu être ouverte : le disque ou le partage réseau qui la contient n'a pas répondu. Vérifiez-le, puis réessayez.</translation>
    </message>
    <message>
        <source>PUBLIC_FILE_STALLED</source>
        <translation>Le fichier n'a pas pu être lu : le disque ou le partage réseau qui le contient n'a pas répondu. Vérifiez-le, puis réessayez.</translation>
    </message>
    <message>
        <source>FILE_DIALOG_STALLED</source>
        <translation>Le disque ou le partage réseau de ce dossier n'a pas répondu. Vérifiez-le, puis réessayez, ou choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>FILE_DIALOG_START_STALLED</source>
        <translation>Le disque ou le partage réseau du dossier à ouvrir n'a pas répondu : la fenêtre de sélection s'ouvre dans votre dossier personnel. Vérifiez-le, puis réessayez.</translation>
    </message>
    <message>
        <source>FILE_DIALOG_NEW_FOLDER_NAME</source>
        <translation>Nom du nouveau dossier :</translation>
    </message>
    <message>
        <source>FILE_DIALOG_NEW_FOLDER_TAKEN</source>
        <translation>Il existe déjà ici un fichier ou un dossier nommé « %1 ». Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>FILE_DIALOG_NEW_FOLDER_NOT_PERMITTED</source>
        <translation>Impossible de créer un dossier ici : ce dossier ne le permet pas ou son disque est en lecture seule. Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>FILE_DIALOG_NEW_FOLDER_NOT_MADE</source>
        <translation>Le dossier « %1 » n'a pas pu être créé ici : le disque est peut-être plein, ou le dossier affiché n'existe plus. Vérifiez-le, puis réessayez.</translation>
    </message>
    <message>
        <source>REPORT_EXPORT_STALLED</source>
        <translation>Le rapport n'a pas pu être écrit : le disque ou le partage réseau de son dossier n'a pas répondu à temps. Vérifiez-le, puis exportez de nouveau.</translation>
    </message>
    <message>
        <source>PUBLIC_FILE_WRITE_STALLED</source>
        <translation>Le fichier n'a pas pu être écrit : le disque ou le partage réseau de son dossier n'a pas répondu à temps. Vérifiez-le, puis réessayez.</translation>
    </message>
    <message>
        <source>PUBLIC_FILE_WRITE_UNSETTLED</source>
        <translation>Le disque ou le partage réseau du dossier du fichier a cessé de répondre pendant le remplacement du fichier. Vous saurez ce qu'il en est dès qu'il répondra.</translation>
    </message>
    <message>
        <source>PUBLIC_FILE_WRITE_SETTLED_WRITTEN</source>
        <translation>Le disque a répondu à nouveau : %1 a été écrit.</translation>
    </message>
    <message>
        <source>PUBLIC_FILE_WRITE_SETTLED_NOT_WRITTEN</source>
        <translation>Le disque a répondu à nouveau : %1 n'a pas pu être écrit. Vérifiez-le, puis réessayez.</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FOLDER_STALLED</source>
        <translation>Le dossier n'a pas pu être atteint : le disque ou le partage réseau qui le contient n'a pas répondu. Vérifiez-le, puis réessayez.</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FOLDER_UNAVAILABLE</source>
        <translation>Le disque ou le partage réseau de ce dossier n'a pas répondu. Cliquez sur le dossier pour réessayer.</translation>
    </message>
</context>
</TS>
