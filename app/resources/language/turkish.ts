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
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CANCEL</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CLEAR</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CLOSE</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CONFIRM</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_HIDE</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_LAST_PROCESS</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_MANUAL</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_OPEN</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_QUIT</source>
        <translation>Geçerli sayfadan çık</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_RECOVER</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_REFRESH</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SAVE</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SAVEAS</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SELECT</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SHOW</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_TIPS</source>
        <translation>İpuçları:</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_UNSAVE</source>
        <translation>Kaydetme</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_AUTO_CUT</source>
        <translation>Otomatik kırp</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_DELTA</source>
        <translation>Δ</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_DOWNLOAD</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_GENERATE_TIME</source>
        <translation>Oluşturma zamanı</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_LOADING</source>
        <translation>İşleniyor, lütfen bekleyin</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MESSAGE_TIPS</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MESSAGE_WARN</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MOUSE</source>
        <translation>Fareyi izle</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_POINT</source>
        <translation>Nokta</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RECT</source>
        <translation>Dikdörtgen</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RECT_POINT_MOUSE</source>
        <translation>Dikdörtgen + nokta + fareyi izle</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RE_SELECTED</source>
        <translation>Seçimi tersine çevir</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_SELECTED_ALL</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_SERIAL_NUMBER</source>
        <translation>No</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_Temp</source>
        <translation>Sıc.</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_Time</source>
        <translation>Zaman</translation>
    </message>
    <message>
        <source>PUBLIC_SAVE_SUCCESS</source>
        <translation>Başarıyla kaydedildi.</translation>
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
        <translation>Program veritabanı açılamadı.</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_INVALID_FILE</source>
        <translation>Geçersiz dosya. Lütfen bir kızılötesi görüntü veya video dosyası sürükleyin.</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_MORE_FILES</source>
        <translation>Aynı anda yalnızca bir dosya sürüklenebilir.</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_CHANGE_ACCOUNT</source>
        <translation>Hesap değiştir</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_HELP</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_LOGIN</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_LOGOUT</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_SETTING</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>MENU_WINDOW_FILE_MANAGER</source>
        <translation>Dosyalar</translation>
    </message>
    <message>
        <source>MENU_WINDOW_IMAGE_ALGORITHM</source>
        <translation>Optimizasyon</translation>
    </message>
    <message>
        <source>MENU_WINDOW_IMAGE_ANALYSE</source>
        <translation>Görüntü</translation>
    </message>
    <message>
        <source>MENU_WINDOW_MAXIMIZE</source>
        <translation>Ekranı kapla</translation>
    </message>
    <message>
        <source>MENU_WINDOW_MINIMIZE</source>
        <translation>Simge durumuna küçült</translation>
    </message>
    <message>
        <source>MENU_WINDOW_REPORT_EDIT</source>
        <translation>Rapor</translation>
    </message>
    <message>
        <source>MENU_WINDOW_RESTORE</source>
        <translation>Önceki boyut</translation>
    </message>
    <message>
        <source>MENU_WINDOW_VIDEO_ANALYSE</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>FILE_ATTRIBUTE_TITEL_IMAGE</source>
        <translation>Görüntü özellikleri</translation>
    </message>
    <message>
        <source>FILE_ATTRIBUTE_TITEL_VIDEO</source>
        <translation>Video özellikleri</translation>
    </message>
    <message>
        <source>FILE_MANAGER_BATCH_ANALYSE</source>
        <translation>Toplu analiz</translation>
    </message>
    <message>
        <source>FILE_MANAGER_CLOUD_INPUT</source>
        <translation>Bulut dosyaları</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DELETE_FOLDER</source>
        <translation>Klasörü sil</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DELETE_FAIL</source>
        <translation>Şunlar silinemedi:</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DELETE_TIPS</source>
        <translation>Bu işlem yerel dosyayı silecek. Silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DOWNLOAD_FINISHED</source>
        <translation>İndirme tamamlandı: %1 dosyadan %2 tanesi başarıyla indirildi.</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DOWNLOAD_PROGRESS</source>
        <translation>Dosya indiriliyor: %1 / %2…</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FILE_RENAME</source>
        <translation>Dosyayı yeniden adlandır</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FIRST_SETUP_TIPS</source>
        <translation>Görüntü analizine hızlıca başlamak için klasörleri içe aktarın</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FOLDER_INPUT</source>
        <translation>Klasörü içe aktar</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FOLDER_MANAGER</source>
        <translation>Klasör yönetimi</translation>
    </message>
    <message>
        <source>FILE_MANAGER_LABEL</source>
        <translation>%1 öğe (%2 seçili)</translation>
    </message>
    <message>
        <source>FILE_MANAGER_LABEL_ONE</source>
        <translation>%1 öğe (%2 seçili)</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NAME</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NEW_FOLDER</source>
        <translation>Yeni klasör</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NEW_SUB_FOLDER</source>
        <translation>Yeni alt klasör</translation>
    </message>
    <message>
        <source>FILE_MANAGER_OPEN_FOLDER</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>FILE_MANAGER_QUICK_REPORT</source>
        <translation>Hızlı rapor</translation>
    </message>
    <message>
        <source>FILE_MANAGER_RENAME_FOLDER</source>
        <translation>Klasörü yeniden adlandır</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SEARCH</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SELECT</source>
        <translation>Seçim</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SELECT_TIPS</source>
        <translation>Lütfen önce bir dosya seçin.</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SHOW_LIST</source>
        <translation>Liste olarak göster</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SHOW_THUMB</source>
        <translation>Küçük resimleri göster</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SMART_ANALYSE</source>
        <translation>YZ analizi</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_COLLECT</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_CTIME</source>
        <translation>Değiştirilme tarihi</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_DEVICE</source>
        <translation>Kamera modeli</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_NAME</source>
        <translation>Dosya adı</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_PTIME</source>
        <translation>Çekim zamanı</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_SIZE</source>
        <translation>Dosya boyutu</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SPACE_INPUT</source>
        <translation>Kablosuz içe aktarma</translation>
    </message>
    <message>
        <source>FILE_RENAME</source>
        <translation>Yeni dosya adı:</translation>
    </message>
    <message>
        <source>FILE_RENAME_RESULT</source>
        <translation>Yeni dosya adı: %1</translation>
    </message>
    <message>
        <source>FILE_RENAME_TIPS</source>
        <translation>İpucu: Birden fazla görüntüyü seçip birlikte yeniden adlandırabilirsiniz; varsayılan olarak tıklama sıranıza göre XXX(1), XXX(2), XXX(3) şeklinde adlandırılırlar.</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_DELETE_TIPS</source>
        <translation>Bu işlem yerel klasörü silecek. Silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_RENAME_FAIL</source>
        <translation>Klasör yeniden adlandırılamadı.</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_TIPS</source>
        <translation>Lütfen önce bir klasör seçin.</translation>
    </message>
    <message>
        <source>THUMBNAIL_BAR_TITLE_TEXT</source>
        <translation>Küçük resimler</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_ACCOUNT_PASSWORD_ERROR</source>
        <translation>Kullanıcı adı veya parola yanlış.</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_AUTO_LOGIN</source>
        <translation>Otomatik oturum aç</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_ENTER_ACCOUNT</source>
        <translation>Telefon numaranızı veya e-posta adresinizi girin</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_ENTER_PASSWORD</source>
        <translation>Parolanızı girin</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_LOGIN</source>
        <translation>Lütfen oturum açın</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_REMEMBER_PASSWORD</source>
        <translation>Parolayı hatırla</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_TIME_OUT</source>
        <translation>Sunucuya bağlanılamıyor.</translation>
    </message>
    <message>
        <source>LOGOUT_DIALOG_TIPS</source>
        <translation>Geçerli hesabın oturumunu kapatmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_FILE</source>
        <translation>Bulut dosyaları</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_SELECT_LAST_DEVICE</source>
        <translation>Son kullanılan cihazı seç</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_SELECT_TIME</source>
        <translation>Zaman aralığı:</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_DEVICE</source>
        <translation>Ekipman türü</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_LOGIN_TIME</source>
        <translation>Oturum açma zamanı</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_MAC</source>
        <translation>MAC adresi</translation>
    </message>
    <message>
        <source>LEDGER_ADD_TASK</source>
        <translation>Görev ekle</translation>
    </message>
    <message>
        <source>LEDGER_ANALYSIS_OBJECTS_TWO_LEAST</source>
        <translation>Analiz nesneleri (en az 2)</translation>
    </message>
    <message>
        <source>LEDGER_AUTOTRACE</source>
        <translation>Otomatik kontur</translation>
    </message>
    <message>
        <source>LEDGER_MODIFY_TASK</source>
        <translation>Görevi düzenle</translation>
    </message>
    <message>
        <source>LEDGER_NEW_TASK</source>
        <translation>Yeni görev</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_ENTER_TASK_LOCATION</source>
        <translation>Lütfen görev konumunu girin…</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_ENTER_TASK_NAME</source>
        <translation>Lütfen görev adını girin…</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_SELECT_ALBUM</source>
        <translation>Lütfen bir albüm seçin</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_SELECT_TASK_TIPS</source>
        <translation>Lütfen yüklemeden önce bir görev seçin.</translation>
    </message>
    <message>
        <source>LEDGER_SAVE_AND_CONTINUE</source>
        <translation>Kaydet ve devam et</translation>
    </message>
    <message>
        <source>LEDGER_SELECT_ALBUM</source>
        <translation>Seçilen albüm</translation>
    </message>
    <message>
        <source>LEDGER_SELECT_DATE</source>
        <translation>Tarih seç</translation>
    </message>
    <message>
        <source>LEDGER_SYNC_UPLOAD_TASK</source>
        <translation>Görevi eşitle ve yükle</translation>
    </message>
    <message>
        <source>LEDGER_TASK_ALBUM_LIST</source>
        <translation>Görev albümleri</translation>
    </message>
    <message>
        <source>LEDGER_TASK_LOCATION</source>
        <translation>Görev konumu</translation>
    </message>
    <message>
        <source>LEDGER_TASK_NAME</source>
        <translation>Görev adı</translation>
    </message>
    <message>
        <source>LEDGER_TASK_NAME_REPEAT_TIPS</source>
        <translation>Bu görev adı zaten var, lütfen adı değiştirin.</translation>
    </message>
    <message>
        <source>LEDGER_TASK_SAVE_FAIL</source>
        <translation>Görev kaydedilemedi.</translation>
    </message>
    <message>
        <source>LEDGER_TASK_TIME</source>
        <translation>Görev zamanı</translation>
    </message>
    <message>
        <source>LEDGER_TASK_UPLOAD_FAIL_TIPS</source>
        <translation>Yükleme başarısız, lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>LEDGER_TASK_UPLOAD_SUCCESS_TIPS</source>
        <translation>Yükleme başarılı.</translation>
    </message>
    <message>
        <source>LEDGER_TITLE</source>
        <translation>Görev eşitle</translation>
    </message>
    <message>
        <source>LEDGER_WAIT_SYNC_TASK</source>
        <translation>Eşitlenecek görevler</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_CUSTOM_MODE</source>
        <translation>Özel mod</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_FILE_INPUT_ERROR1</source>
        <translation>Bir seferde en fazla 100 dosya içe aktarılabilir.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_FILE_INPUT_ERROR2</source>
        <translation>Bu klasörde zaten 600 görüntü var, daha fazla eklenemez.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_GENERATE_IMAGE_TREND</source>
        <translation>Eğilim oluştur</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_GENERATE_PANORAMA</source>
        <translation>Panorama oluştur</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_IMAGE_SPLIT</source>
        <translation>Görüntü birleştirme</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_IMAGE_SPLIT_TIPS</source>
        <translation>En iyi panorama için komşu görüntüler en az yüzde 30 örtüşmelidir.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_LOAD_PROGRESS</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_MODE</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_PRECISE_MODE</source>
        <translation>Hassas mod</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_REBUILD_IMAGE</source>
        <translation>Görüntüyü yeniden oluştur</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_RECENT_FILE_INPUT</source>
        <translation>Son açılan klasörler</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_SEARCH</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_SHOW_BROWSER</source>
        <translation>Görüntü tarayıcısını göster</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_SPLICE_PROGRESS</source>
        <translation>%1 / %2 görüntü okundu, birleştiriliyor…</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_SUPER_REBUILD</source>
        <translation>Süper çözünürlük</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_LOADIMAG_ERROR</source>
        <translation>Hiçbir görüntü yüklenemedi.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_MODULE_MISSING</source>
        <translation>Süper çözünürlük modülü yüklenemedi, bu nedenle görüntü yeniden oluşturulamıyor. %1 program dosyası eksik veya hasarlı. Geri yüklemek için Calorix'i yeniden kurun.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_OPEN_IMAGE_ERROR</source>
        <translation>Görüntü açılamadı.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_SAVE_ERROR</source>
        <translation>Kaydedilecek bir sonuç yok.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR1</source>
        <translation>Görüntüler aynı türde değil.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR2</source>
        <translation>Görüntüler aynı boyutta değil.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR3</source>
        <translation>Bir görüntünün sıcaklık verileri okunamadı.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR4</source>
        <translation>Bir görüntünün ham verileri okunamadı.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR5</source>
        <translation>Birleştirilmiş veya füzyonlu görüntüler yeniden birleştirilemez.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_FAIL</source>
        <translation>Birleştirme başarısız.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_FAIL_MODULE</source>
        <translation>Birleştirme modülü yüklenemedi.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_FAIL_OPEN</source>
        <translation>Görüntülerden ikiden azı açılabildi.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_FAIL_OVERLAP</source>
        <translation>Bir görüntünün diğerleriyle ortak sahnesi yerleştirilemeyecek kadar az. Komşu görüntüler alanlarının en az onda biri kadar, tercihen üçte biri kadar örtüşmelidir.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_FAIL_SIZE</source>
        <translation>Panorama 8192 x 8192 pikselden büyük olurdu.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_SAVE_ERROR</source>
        <translation>Kaydedilecek bir birleştirme sonucu yok.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_EXPORT_ERROR</source>
        <translation>Lütfen dışa aktarmak için en az bir eğri seçin.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_EXPORT_REPLACE</source>
        <translation>Bu ada ve eklenen uzantıya sahip bir dosya zaten var. Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR1</source>
        <translation>Bu hücrede görüntü yok.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR2</source>
        <translation>Lütfen en az iki görüntü ekleyin.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR4</source>
        <translation>Bazı görüntülerin çekim zamanı aynı olduğundan eğilim hücre sırasını izler.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_NO_DATA</source>
        <translation>Şu görüntüler için sıcaklık grafiği çizilemedi:</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TREND_ANALYSE</source>
        <translation>Eğilim analizi</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TREND_DATE_SORE</source>
        <translation>Çekim zamanına göre sırala</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ADD_KEY_COLOR</source>
        <translation>Anahtar renk ekle</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AMBER_TYPE</source>
        <translation>Kehribar</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ANALYSE_BATCH</source>
        <translation>Toplu analiz</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ANALYSE_OBJECT</source>
        <translation>Analiz nesneleri</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ARCTIC_TYPE</source>
        <translation>Arktik</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AUDIO_NOTES</source>
        <translation>Sesli not</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AUDIO_NOTES_NOT_WAVE</source>
        <translation>Bu sesli not oynatılamıyor: WAVE sesi değil.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AUDIO_NOTES_NOT_WRITTEN</source>
        <translation>Sesli not oynatılamıyor: geçici dosya yazılamadı.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BLACK_HOT</source>
        <translation>Siyah sıcak</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BLUE_HOT</source>
        <translation>Mavi sıcak</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BODY_DRT</source>
        <translation>Vücut DRT</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CANCEL_COLLECT</source>
        <translation>Favorilerden çıkarıldı</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLLECT_SUCCESS</source>
        <translation>Favorilere eklendi</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_BLUE</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_CODE</source>
        <translation>Renk kodu</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_CYAN</source>
        <translation>Camgöbeği</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_GREEN</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_MAGENTA</source>
        <translation>Macenta</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_ORANGE</source>
        <translation>Turuncu</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_RED</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_SPRING_GREEN</source>
        <translation>Bahar yeşili</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_SQUARE</source>
        <translation>Doygunluk ve parlaklık</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_VIOLET</source>
        <translation>Mor</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR_YELLOW</source>
        <translation>Sarı</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_NEW_PALETTE</source>
        <translation>Yeni özel palet</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_ADD</source>
        <translation>Özel palet ekle</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_FIVE</source>
        <translation>Özel 5</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_FOUR</source>
        <translation>Özel 4</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_ONE</source>
        <translation>Özel 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_THREE</source>
        <translation>Özel 3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_TITLE</source>
        <translation>Özel palet</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_TWO</source>
        <translation>Özel 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DATA_DIAGRAM</source>
        <translation>Çizgi grafiği</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DATA_HISTOGRAM</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DEFINE_TYPE</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DELETE_KEY_COLOR</source>
        <translation>Anahtar rengi sil</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DIAGRAM_ERROR</source>
        <translation>Sıcaklık profili oluşturulamadı.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_DATA</source>
        <translation>Veriyi dışa aktar</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_FAIL</source>
        <translation>Şu dosyalar yazılamadı:</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_DONE</source>
        <translation>%1 konumuna dışa aktarıldı</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_REPORT</source>
        <translation>Raporu dışa aktar</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_FULL_TEMP_MATRIX</source>
        <translation>Tam sıcaklık matrisi</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_GREEN_HOT</source>
        <translation>Yeşil sıcak</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HIGH_LIGHT</source>
        <translation>Vurgu</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HISTOGRAM_ERROR</source>
        <translation>Histogram oluşturulamadı.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HOT_IRON</source>
        <translation>Kızgın demir</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ICE_FIRE</source>
        <translation>Buz ve ateş</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_FUSION</source>
        <translation>Görüntü füzyonu</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_INPUT</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_SAVE</source>
        <translation>Görüntüyü kaydet</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_SAVEAS</source>
        <translation>Görüntüyü farklı kaydet</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IN_LIST</source>
        <translation>Bu görüntü zaten listede.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IRON_RED</source>
        <translation>Demir kırmızısı</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_BOTH_ENDS</source>
        <translation>İki sıcaklığın üstü ve altı</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_COLOR</source>
        <translation>Bant rengi</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_HIGH</source>
        <translation>Üst sıcaklığın üstü</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_LOW</source>
        <translation>Alt sıcaklığın altı</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_MIDDLE</source>
        <translation>İki sıcaklık arası</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_NONE</source>
        <translation>İzoterm yok</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_OTHER_COLOR</source>
        <translation>Alt bant rengi</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_SLIDER</source>
        <translation>İzoterm sıcaklıkları</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ITEM_ALTITUDE</source>
        <translation>Rakım</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_KEY_COLORS</source>
        <translation>Anahtar renkler</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_LAVA_TYPE</source>
        <translation>Fulgurit</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MAPPING_SLIDER</source>
        <translation>Sıcaklık aralığı</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_CARE</source>
        <translation>Tıbbi</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_ONE</source>
        <translation>Tıbbi 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_TWO</source>
        <translation>Tıbbi 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_ZERO</source>
        <translation>Tıbbi 0</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_AVERAGE</source>
        <translation>Ad ve ortalama</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_HIGH</source>
        <translation>Ad ve maksimum</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_LOW</source>
        <translation>Ad ve minimum</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NO_OBJECT</source>
        <translation>Hiç analiz nesnesi yok.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_OBJECT_DATA</source>
        <translation>Nesne verileri</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_OPEN_FAIL</source>
        <translation>Geçersiz görüntü.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_POINT_DESCRIPTION</source>
        <translation>Görüntü çakıştırma açıklaması:</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_POS_NOTES</source>
        <translation>Konum notu</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_POS_NOTES_NO_MAP</source>
        <translation>Konumu göstermek için bir web haritası ayarlanmamış. Haritanın sunucusunu %1 dosyasındaki WebMap grubuna geocoder_host olarak yazın (Calorix kapalıyken).</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_CONTRAST</source>
        <translation>Yüksek kontrastlı gökkuşağı</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_ONE</source>
        <translation>Gökkuşağı 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_THREE</source>
        <translation>Gökkuşağı 3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_TWO</source>
        <translation>Gökkuşağı 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_TYPE</source>
        <translation>Gökkuşağı</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RECT_TEMP_MATRIX</source>
        <translation>Alan sıcaklık matrisi</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RED_HOT</source>
        <translation>Kırmızı sıcak</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RESET</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_REVERSE_ICE_FIRE</source>
        <translation>Ters buz ve ateş</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SAVE_FAIL</source>
        <translation>Görüntü kaydedilemedi. Dosya değiştirilmedi.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SAVING</source>
        <translation>Görüntü değiştirildi. Kaydedilsin mi?</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SCALE_HIDE</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SELECT_PALETTE</source>
        <translation>Palet seç</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SEPIA_TYPE</source>
        <translation>Sepya</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_AVERAGE</source>
        <translation>Ortalama</translation>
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
        <translation>Ad</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_STEPS_TYPE</source>
        <translation>Basamaklar</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TEMPER_LINE</source>
        <translation>İzoterm</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TEXT_NOTES</source>
        <translation>Metin notu</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_THREED_MODE</source>
        <translation>3D görünüm</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TIEM_POSITION</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_ONE</source>
        <translation>Ton 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_THREE</source>
        <translation>Ton 3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_TWO</source>
        <translation>Ton 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_TYPE</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_WHITE_HOT</source>
        <translation>Beyaz sıcak</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_WINTER_TYPE</source>
        <translation>Kış</translation>
    </message>
    <message>
        <source>IMAGE_CANNOT_FIND_FILE</source>
        <translation>Dosya bulunamadı.</translation>
    </message>
    <message>
        <source>IMAGE_CANNOT_FIND_SAVE_FILE</source>
        <translation>Kaydedilecek dosya bulunamadı.</translation>
    </message>
    <message>
        <source>IMAGE_CONTOUR_MODULE_MISSING</source>
        <translation>Kontur modülü yüklenemedi, bu nedenle kontur bulunamıyor. %1 program dosyası eksik veya hasarlı. Geri yüklemek için Calorix'i yeniden kurun.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_APP_NEXT_PROCESS</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_IMAGE_TIP</source>
        <translation>Bu görüntüde füzyon için görünür ışık görüntüsü yok.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_ITEM_GUIDE</source>
        <translation>Görüntü füzyonu sihirbazı</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_ITEM_TIP</source>
        <translation>1. İlk nokta düğmesine tıklayın, ardından görünür ve kızılötesi görüntülerde aynı konumu işaretleyin;
2. Tüm çakıştırma noktalarını aynı şekilde tamamlayın, ardından füzyon için "İleri"ye tıklayın;
3. Noktaların koordinatlarını değiştirmek için "Geri"ye tıklayıp 1. adımı tekrarlayın; son olarak "İleri"ye ve ardından "Görüntüyü kaydet" düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_MODULE_MISSING</source>
        <translation>Füzyon modülü yüklenemedi, bu nedenle görüntü füzyonu yapılamıyor. %1 program dosyası eksik veya hasarlı. Geri yüklemek için Calorix'i yeniden kurun.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_ONE</source>
        <translation>Nokta 1</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_ONE_LINE</source>
        <translation>Üç nokta neredeyse aynı doğru üzerinde. Lütfen noktaları görüntünün geneline yayın.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_SHARED_LINE</source>
        <translation>%1 ve %2 numaralı noktalar aynı satırda veya sütunda. Her iki görüntüde de noktaları, hiçbir ikisi aynı satıra veya sütuna gelmeyecek şekilde yerleştirin.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_THREE</source>
        <translation>Nokta 3</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_TIP</source>
        <translation>Lütfen noktanın doğru konumunu seçin.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_TWO</source>
        <translation>Nokta 2</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_WARDNING_TIP</source>
        <translation>Görüntülerin üzerine yazılamaz.</translation>
    </message>
    <message>
        <source>IMAGE_HISTOGRAM_OBJECT_INVALID</source>
        <translation>Bu analiz nesnesinin grafiği yok.</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_LENS</source>
        <translation>Lens</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_MARK</source>
        <translation>İşaret</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_TITLE</source>
        <translation>Görüntü bilgileri</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_DEVICE_SN</source>
        <translation>Seri numarası</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_DEVICE_TYPE</source>
        <translation>Cihaz türü</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_EMISS_TYPE</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_FILE_SIZE</source>
        <translation>Dosya boyutu</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_IR_RESOLUTION</source>
        <translation>Kızılötesi çözünürlük</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MEASURE_AREA</source>
        <translation>Ölçüm alanı</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MEASURE_RANGE</source>
        <translation>Ölçüm aralığı</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MODIFY_TIME</source>
        <translation>Değiştirilme tarihi</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_SHOOT_TIME</source>
        <translation>Çekim zamanı</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_VL_RESOLUTION</source>
        <translation>Görünür çözünürlük</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_ATMOS_TRANSMISSIVITY</source>
        <translation>Atmosferik geçirgenlik</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_BAR_EMISSIVITY</source>
        <translation>Emisivite</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_BAR_TITLE</source>
        <translation>Kızılötesi parametreler</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_FULL_DISTANCE</source>
        <translation>Mesafe</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_LIGHT_TRANSMISSIVITY</source>
        <translation>Optik geçirgenliği</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_REFLECT_TEMPER</source>
        <translation>Yansıyan sıcaklık</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_RELATIVE_HUMIDITY</source>
        <translation>Bağıl nem</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_AVG_TEMPER</source>
        <translation>Ortalama sıcaklık</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_BAR_TITLE</source>
        <translation>Ölçüm</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_CENTER_TEMPER</source>
        <translation>Merkez sıcaklığı</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_MAX_TEMPER</source>
        <translation>Maksimum sıcaklık</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_MIN_TEMPER</source>
        <translation>Minimum sıcaklık</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_AREA_DIMMING</source>
        <translation>Paleti nesneye uyarla</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_CANVAS</source>
        <translation>Görüntü ve analiz nesneleri</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DELETE_ALL</source>
        <translation>Tümünü sil</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DELETE_SELECT</source>
        <translation>Seçileni sil</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_DLINE</source>
        <translation>Sıcaklık farkı çizgisi</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_ELLIPSE</source>
        <translation>Elips</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_POINT</source>
        <translation>Nokta</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_POLYGON</source>
        <translation>Çokgen</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_RECT</source>
        <translation>Dikdörtgen</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_SLINE</source>
        <translation>Çizgi</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_DIAGONAL</source>
        <translation>Çapraz çevir</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_HORIZONTAL</source>
        <translation>Yatay çevir</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_VERTICALLY</source>
        <translation>Dikey çevir</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_ITEM_COLLECT</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_ITEM_SELECT</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_REDO</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_RESET_SIZE</source>
        <translation>Orijinal boyut</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_STROKE_TOOL</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE</source>
        <translation>Üç faz</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE_A</source>
        <translation>A fazı</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE_B</source>
        <translation>B fazı</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE_C</source>
        <translation>C fazı</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_TURN_LEFT</source>
        <translation>Sola döndür</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_TURN_RIGHT</source>
        <translation>Sağa döndür</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_UNDO</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ADHESIVE_TAPE</source>
        <translation>Yapışkan bant</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ALUMINUM</source>
        <translation>Alüminyum</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ASPHALT</source>
        <translation>Asfalt</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BLACK_ALUMINUM</source>
        <translation>Siyah alüminyum</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BLACK_PAPER</source>
        <translation>Siyah kâğıt</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BRICK</source>
        <translation>Tuğla</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_CAST_IRON</source>
        <translation>Dökme demir</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_CONCRETE</source>
        <translation>Beton</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_COPPER</source>
        <translation>Bakır</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_COPPER_OXIDE</source>
        <translation>Bakır oksit</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_GYPSUM</source>
        <translation>Alçı</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_PAINT</source>
        <translation>Boya</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_PLASTIC</source>
        <translation>Plastik</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_POLY_CARBONATE</source>
        <translation>Polikarbonat</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_RUBBER</source>
        <translation>Kauçuk</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_RUST</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_SKIN</source>
        <translation>Cilt</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_SOIL</source>
        <translation>Toprak</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_STAINLESS_STEEL</source>
        <translation>Paslanmaz çelik</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_WATER</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_WOOD</source>
        <translation>Ahşap</translation>
    </message>
    <message>
        <source>THREE_DIMEN_FAIL_TIP</source>
        <translation>3D görünüm oluşturulamadı.</translation>
    </message>
    <message>
        <source>THREE_DIMEN_RESER_PERSPECTIVE</source>
        <translation>Görünümü sıfırla</translation>
    </message>
    <message>
        <source>THREE_DIMEN_TIP_TEXT</source>
        <translation>İpuçları:
1. Görünümü döndürmek için farenin sağ tuşunu basılı tutup fareyi hareket ettirin;
2. Yakınlaştırmak veya uzaklaştırmak için fare tekerleğini çevirin.</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_DATA_ANALYSIS</source>
        <translation>Veri analizi:</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_EDIT_TEMPERATURES</source>
        <translation>Sıcaklıkları düzenle</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_EDIT_SUGGESTION</source>
        <translation>Öneriyi düzenle</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL</source>
        <translation>Kusur derecesi:</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_ERROR</source>
        <translation>Arıza</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_HIGH</source>
        <translation>Acil kusur</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_LOW</source>
        <translation>Genel kusur</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_MID</source>
        <translation>Ciddi kusur</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_NOTHING</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT</source>
        <translation>Öneri:</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_1</source>
        <translation>Akım-gerilim karakteristiğinin ölçülmesi veya kısmi deşarj testi yapılması önerilir</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_2</source>
        <translation>Dielektrik kaybın kontrol edilmesi ve yağ kromatografisi yapılması önerilir</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_3</source>
        <translation>Karakteristik testi veya kısmi deşarj testi yapılması önerilir</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_4</source>
        <translation>Dielektrik kayıp, yağ kromatografisi, boşta çalışma testi vb. kontrollerin yapılması önerilir</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_5</source>
        <translation>Dielektrik kaybın kontrol edilmesi önerilir</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_6</source>
        <translation>Kompozit izolatörün yeniden test edilmesi önerilir</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_1</source>
        <translation>Ekipmanın yeniden incelenmesi ve kusurun derhal giderilmesi önerilir</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_2</source>
        <translation>Kontak direncinin yeniden incelenmesi ve ekipmandaki kusurun derhal giderilmesi önerilir</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_3</source>
        <translation>Sigortanın yeniden incelenmesi ve ekipmandaki kusurun derhal giderilmesi önerilir</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_4</source>
        <translation>Dielektrik kaybın yeniden incelenmesi ve ekipmandaki kusurun derhal giderilmesi önerilir</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_5</source>
        <translation>Yağ kromatografisinin ve Buchholz rölesinin gaz alarmı çalışmasının yeniden incelenmesi ve ekipmandaki kusurun derhal giderilmesi önerilir</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_1</source>
        <translation>Kusurun kayda alınması ve periyodik bakım planlanması önerilir</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_2</source>
        <translation>Kusurun kayda alınması, kontak direncinin incelenmesi ve periyodik bakım planlanması önerilir</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_3</source>
        <translation>Kusurun kayda alınması, sigortanın incelenmesi ve periyodik bakım planlanması önerilir</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_4</source>
        <translation>Kusurun kayda alınması, dielektrik kaybın incelenmesi ve periyodik bakım planlanması önerilir</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_5</source>
        <translation>Kusurun kayda alınması, yağ kromatografisinin ve Buchholz rölesinin gaz alarmı çalışmasının incelenmesi önerilir</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_6</source>
        <translation>Porselen izolatörlerin hassas biçimde yeniden ölçülmesi önerilir</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_1</source>
        <translation>Kusurun kayda alınması, yeniden incelenmesi ve bir bakım planı hazırlanması önerilir</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_2</source>
        <translation>Kusurun kayda alınması, kontak direncinin incelenmesi ve bir bakım planı hazırlanması önerilir</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_3</source>
        <translation>Kusurun kayda alınması, sigortanın incelenmesi ve bir bakım planı hazırlanması önerilir</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_4</source>
        <translation>Kusurun kayda alınması, dielektrik kaybın incelenmesi ve bir bakım planı hazırlanması önerilir</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_5</source>
        <translation>Yağ kromatografisinin ve Buchholz rölesinin gaz alarmı çalışmasının incelenmesi ve bakım planlanması önerilir</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE</source>
        <translation>Arıza türü:</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_1</source>
        <translation>Kötü temas</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_10</source>
        <translation>Hasar, gevşeme, su girişi</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_11</source>
        <translation>Nem, bozulma, anormallik</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_2</source>
        <translation>Nüve kısa devresi</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_3</source>
        <translation>Dielektrik kayıp çok yüksek</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_4</source>
        <translation>Sigorta kapasitesi yetersiz</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_5</source>
        <translation>Nüvede anormal kayıp</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_6</source>
        <translation>Manyetik kaçak akı</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_7</source>
        <translation>Nüvede kısmi kısa devre</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_8</source>
        <translation>Kirli izolatörde kaçak akım</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_9</source>
        <translation>İzolatörde ısınma</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT</source>
        <translation>Ekipman adı:</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_1</source>
        <translation>Metal parçaların bağlantı noktası</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_10</source>
        <translation>HVDC dönüştürücü valfi</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_10_1</source>
        <translation>Reaktör</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_11</source>
        <translation>Transformatör</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_11_1</source>
        <translation>Kazan</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12</source>
        <translation>Kuru tip transformatör, topraklama transformatörü, seri reaktör, şönt reaktör (F sınıfı yalıtım)</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12_1</source>
        <translation>Nüve</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12_2</source>
        <translation>Sargı</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13</source>
        <translation>Gerilim transformatörü (kapasitif gerilim transformatörü dahil)</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13_1</source>
        <translation>10 kV, döküm reçine tipi</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13_2</source>
        <translation>Yağ yalıtımlı</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_14</source>
        <translation>Kuplaj kondansatörü</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_14_1</source>
        <translation>Yağ yalıtımlı</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_15</source>
        <translation>Kompanzasyon kondansatörü</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_16</source>
        <translation>Yüksek gerilim buşingi</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_17</source>
        <translation>Çinko oksit parafudr</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18</source>
        <translation>İzolatör</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18_1</source>
        <translation>Porselen izolatör</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18_2</source>
        <translation>Kompozit izolatör</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_19</source>
        <translation>Kablo başlığı</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_1_1</source>
        <translation>Konnektör ve klemens</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2</source>
        <translation>Hat iletkeni bağlantı elemanı</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_1</source>
        <translation>Gergi klemensi</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_2</source>
        <translation>Ek manşonu</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_3</source>
        <translation>Tamir manşonu</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_4</source>
        <translation>Paralel oluklu klemens</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_5</source>
        <translation>Köprü (jumper) klemensi</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_6</source>
        <translation>T klemensi</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_7</source>
        <translation>Cihaz klemensi</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3</source>
        <translation>Ayırıcı</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3_1</source>
        <translation>Döner kafa</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3_2</source>
        <translation>Bıçak</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_4</source>
        <translation>Elektrik ekipmanı ile metal parçaların bağlantı noktası</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_4_1</source>
        <translation>Konnektör ve klemens</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_5</source>
        <translation>Metal iletken</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6</source>
        <translation>Kesici</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6_1</source>
        <translation>Hareketli ve sabit kontak</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6_2</source>
        <translation>Ara kontak</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7</source>
        <translation>Akım transformatörü</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_1</source>
        <translation>İç bağlantı</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_2</source>
        <translation>10 kV, döküm reçine tipi</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_3</source>
        <translation>Yağ yalıtımlı</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_8</source>
        <translation>Buşing</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_8_1</source>
        <translation>Buşing başlığı</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_9</source>
        <translation>Kondansatör</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_9_1</source>
        <translation>Sigorta</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_FOCUS</source>
        <translation>Otomatik odak</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_SCREENSHOT</source>
        <translation>Otomatik yakalama</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_TYPE</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECTED_TIME</source>
        <translation>Bağlantı süresi</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_BREAK</source>
        <translation>Bağlantı kesildi.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_DEVICE</source>
        <translation>Cihaza bağlan</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_FAILED</source>
        <translation>Bağlantı başarısız.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_NAME</source>
        <translation>Cihaz adı</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_TYPE</source>
        <translation>Bağlantı türü</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONTRAST_TEMPER</source>
        <translation>Sıcaklık karşılaştırması</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONTROL_DEVICE</source>
        <translation>Cihaz kontrolü</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CREATE_OBJECT</source>
        <translation>Lütfen önce bir analiz nesnesi oluşturun.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DATA_FUNCTION</source>
        <translation>Veri türü</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DATA_OBJECT_SELECT</source>
        <translation>Nesne seçimi</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_CONNECTED</source>
        <translation>Cihaz bağlı</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_DISCONNECT</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_NOTCONNECTED</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_EXPORT_POS</source>
        <translation>Dışa aktarma konumu</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_EXPORT_TYPE</source>
        <translation>Dışa aktarma biçimi</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FAR_FOCUS</source>
        <translation>Uzak odak</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FOCUS_CONTROL</source>
        <translation>Odak kontrolü</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FRAME_TYPE</source>
        <translation>Zamanlanmış</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_ALARM</source>
        <translation>Üst limit alarmı</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_LOW_ALARM</source>
        <translation>Üst ve alt limit alarmı</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_TEMPER</source>
        <translation>Üst sıcaklık</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_IMAGE_COUNT</source>
        <translation>Görüntü sayısı</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_INVALID_ADDRESS</source>
        <translation>Geçersiz adres.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_INVALID_VIDEO</source>
        <translation>Video dosyası bulunamadı.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_LOW_ALARM</source>
        <translation>Alt limit alarmı</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_LOW_TEMPER</source>
        <translation>Alt sıcaklık</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_COMPEN</source>
        <translation>Manuel kompanzasyon</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_SCENE</source>
        <translation>Sahne düzeltmesi</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_SHUTTER</source>
        <translation>Obtüratör düzeltmesi</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MEAR_FOCUS</source>
        <translation>Yakın odak</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_NO_ALARM</source>
        <translation>Alarm yok</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_CURVE</source>
        <translation>Nesne eğrileri</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_FULL</source>
        <translation>Daha fazla nesne eklenemez.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_NAME</source>
        <translation>Nesne adı</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_TEMPER</source>
        <translation>Nesne sıcaklığı</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_TYPE</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_DISTANCE</source>
        <translation>Mesafe</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_EMISSIVITY</source>
        <translation>Emisivite</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_HUMIDITY</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_BOTTOM</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_CENTER</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_LEFT</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_RIGHT</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_TOP</source>
        <translation>Üst</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OPEN_RECORD</source>
        <translation>Kaydı aç</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OPEN_VIDEO_FAILED</source>
        <translation>Video açılamadı.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_HUE</source>
        <translation>Renk tonu</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_LIGHT</source>
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_SATURATION</source>
        <translation>Doygunluk</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PATH_BROWSER</source>
        <translation>Gözat</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PAUSE_PLAYING</source>
        <translation>Oynatmayı duraklat</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PLAY_POSITION</source>
        <translation>Oynatma konumu</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PLAY_SPEED</source>
        <translation>Oynatma hızı</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_FILE</source>
        <translation>Kayıt dosyası</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_SUCCESS</source>
        <translation>Kayıt dosyası kaydedildi</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_REFLECT_TEMPER</source>
        <translation>Yansıyan sıcaklık</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SAVE_IMAGE</source>
        <translation>Görüntüyü kaydet</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_FAILED</source>
        <translation>Yakalama başarısız.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_PATH</source>
        <translation>Yakalama klasörü</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_SUCCESS</source>
        <translation>Yakalanan görüntü kaydedildi</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SELECT_ALL_OBJECT</source>
        <translation>Tüm nesneleri seç</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SELECT_OBJECT</source>
        <translation>Lütfen bir nesne seçin.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SHOW_POSITION</source>
        <translation>Etiket konumu</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SPACE_TIME</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_CAPTURE</source>
        <translation>Yakalamayı başlat</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_PLAYING</source>
        <translation>Oynatmayı başlat</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_RECORDING</source>
        <translation>Kaydı başlat</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_TIME</source>
        <translation>Başlangıç saati</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_CAPTURE</source>
        <translation>Yakalamayı durdur</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_RECORDING</source>
        <translation>Kaydı durdur</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_START_STALLED</source>
        <translation>Kayıt başlatılamadı: klasörünün bulunduğu disk veya ağ paylaşımı yanıt vermedi. Kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_START_FAILED</source>
        <translation>Kayıt başlatılamadı: dosyaları bu klasörde oluşturulamadı. Klasöre yazılabildiğini kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_STOP_STALLED</source>
        <translation>Kayıt durduruldu; dosyaları tamamlanamadı: klasörlerinin bulunduğu disk veya ağ paylaşımı yanıt vermedi. Calorix açıkken yanıt verirse tamamlanırlar.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_STOP_FAILED</source>
        <translation>Kayıt durduruldu; dosyaları tamamlanamadı: klasörlerine yazma başarısız oldu (disk dolu olabilir). Yazmanın durduğu yere kadar oynatılabilirler.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_ENDED_SLOW</source>
        <translation>Kayıt durduruldu: klasörünün bulunduğu disk veya ağ paylaşımı kameraya yetişemedi. Dosyaları, o ana kadar kaydedilen her görüntüyü disk yetiştikçe alır.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_ENDED_SILENT</source>
        <translation>Kayıt durduruldu: klasörünün bulunduğu disk veya ağ paylaşımı yanıt vermiyor. Calorix açıkken yanıt verirse dosyaları o ana kadar kaydedilen her görüntüyü alır.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_ENDED_FULL</source>
        <translation>Kayıt durduruldu: klasörünün bulunduğu disk dolu. Dosyaları, yazmanın durduğu yere kadar oynatılabilir.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_ENDED_FAILED</source>
        <translation>Kayıt durduruldu: klasörüne yazma başarısız oldu. Dosyaları, yazmanın durduğu yere kadar oynatılabilir.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_STOP_EMPTY</source>
        <translation>Kayıt, bir görüntü içermeden önce durduruldu: dosyaları oynatılamaz.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_TIME</source>
        <translation>Bitiş saati</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TAKE_PICTURE</source>
        <translation>Görüntü yakala</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TEMPER_ALARM</source>
        <translation>Sıcaklık alarmı</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TEMPER_CURVE</source>
        <translation>Sıcaklık eğrisi</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TIME_SPACE</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TRY_FALLBACK_ADDRESS</source>
        <translation>%1 adresinde hiçbir kamera yanıt vermedi. Kameranın kendi erişim noktasının adresi olan %2 denensin mi?</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TYPE_CUSTOM</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TYPE_STANDARD</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_UNIT_SECOND</source>
        <translation>s</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_UNIT_SHEETS</source>
        <translation>görüntü</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_VIDEO_PARAM</source>
        <translation>Video bilgileri</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_FOOTER</source>
        <translation>Alt bilgi ekle</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_HEADER</source>
        <translation>Üst bilgi ekle</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_NUMBER</source>
        <translation>Sayfa numarası ekle</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_CENTRE</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_LEFT</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_RIGHT</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ANALYZE_OBJECT</source>
        <translation>Analiz nesneleri:</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_CELL_SPAN</source>
        <translation>Hücre birleştirme</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_CHART_PARAMS</source>
        <translation>Grafik parametreleri</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_COMPARED_OBJECTS</source>
        <translation>Karşılaştırılan nesneler</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_DISPLAYED_CONTENTS</source>
        <translation>Gösterilen içerik</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_DISPLAYE_DATE_TIME</source>
        <translation>Tarih ve saati göster</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_FONT_BOLD</source>
        <translation>Kalın</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_FONT_ITALIC</source>
        <translation>İtalik</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_FONT_UNDERLINE</source>
        <translation>Altı çizili</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_HORIZEN_MARGIN</source>
        <translation>Yatay kenar boşluğu</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_PARAMS</source>
        <translation>Görüntü parametreleri</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE</source>
        <translation>Görüntü türü</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_IR</source>
        <translation>Kızılötesi</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_NORMAL</source>
        <translation>Görüntü</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_VL</source>
        <translation>Görünür ışık</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_INSERT_LOGO</source>
        <translation>Logo ekle</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_DEFAULT</source>
        <translation>Varsayılan logo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_DUMMY</source>
        <translation>Yer tutucu logo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_POSITION</source>
        <translation>Logo konumu</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_PAGE_MARGIN</source>
        <translation>Sayfa kenar boşluğu</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_PAGE_PARAMS</source>
        <translation>Sayfa parametreleri</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_RELATED_IMAGE</source>
        <translation>İlgili görüntü</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_SELECT_LOGO_PATH</source>
        <translation>Logo seç</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_SETTINGS</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_CELL_ATTRIBUTES</source>
        <translation>Hücre özellikleri</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_COLUMNS</source>
        <translation>Sütun</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_PARAMS</source>
        <translation>Tablo parametreleri</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_ROWS</source>
        <translation>Satır</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE</source>
        <translation>Tablo türü</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_COMPARE</source>
        <translation>Karşılaştırma</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_NORMAL</source>
        <translation>Basit tablo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_OBJECT</source>
        <translation>Nesne tablosu</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_PARAM</source>
        <translation>Parametre tablosu</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEMP_TYPE</source>
        <translation>Sıcaklık türü</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEXT_PARAMS</source>
        <translation>Metin parametreleri</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_VERTICAL_MARGIN</source>
        <translation>Dikey kenar boşluğu</translation>
    </message>
    <message>
        <source>REPORT_COVER_DATE</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>REPORT_COVER_DETAILS</source>
        <translation>Denetim ayrıntıları</translation>
    </message>
    <message>
        <source>REPORT_COVER_INSPECTOR</source>
        <translation>Denetçi</translation>
    </message>
    <message>
        <source>REPORT_COVER_SITE</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>REPORT_COVER_TITLE</source>
        <translation>Kızılötesi Denetim Raporu</translation>
    </message>
    <message>
        <source>REPORT_CREATE_REPORT_WARNING</source>
        <translation>Rapor oluşturulamadı.</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP</source>
        <translation>Bir raporda en az bir sayfa olmalıdır.</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP2</source>
        <translation>Bu sayfa silinsin mi?</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP3</source>
        <translation>Raporda zaten bir kapak sayfası var. Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>REPORT_EDIT_ADD_TEMPLATE</source>
        <translation>Şablon ekle</translation>
    </message>
    <message>
        <source>REPORT_EDIT_DELETE_SELECT</source>
        <translation>Seçileni sil</translation>
    </message>
    <message>
        <source>REPORT_EDIT_FILE_INPUT</source>
        <translation>Dosya içe aktar</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_ARROW</source>
        <translation>Ok ekle</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_IMAGE</source>
        <translation>Görüntü ekle</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_TABLE</source>
        <translation>Tablo ekle</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_TEXT</source>
        <translation>Metin ekle</translation>
    </message>
    <message>
        <source>REPORT_EDIT_NEW_REPORT</source>
        <translation>Yeni rapor</translation>
    </message>
    <message>
        <source>REPORT_EDIT_PRINT_REPORT</source>
        <translation>Raporu yazdır</translation>
    </message>
    <message>
        <source>REPORT_EDIT_SAVEAS_REPORT</source>
        <translation>Raporu farklı kaydet</translation>
    </message>
    <message>
        <source>REPORT_EDIT_SAVE_REPORT</source>
        <translation>Raporu kaydet</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_HISTORY_WARNING</source>
        <translation>Rapor açılamadı.</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_LEFT_OUT</source>
        <translation>Yerleştirilen görüntü: %1. Dışarıda bırakılan: %2; bazıları radyometrik görüntü olarak okunamadı, diğerleri için raporda kızılötesi görüntülere ayrılmış boş yer kalmadı.</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_NO_PLACE</source>
        <translation>Yerleştirilen görüntü: %1. Dışarıda bırakılan: %2; raporda, gösterilen sayfadan itibaren kızılötesi görüntülere ayrılmış boş yer kalmadı. Bunları yerleştirmek için sayfa ekleyin.</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_UNREADABLE</source>
        <translation>Yerleştirilen görüntü: %1. Dışarıda bırakılan: %2; bunlar radyometrik görüntü olarak okunamadı.</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING1</source>
        <translation>Seçilen görüntülerin hiçbiri kullanılamıyor.</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING2</source>
        <translation>Sayfada görüntü için boş yer yok.</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING3</source>
        <translation>Görüntü dosyası bulunamadı.</translation>
    </message>
    <message>
        <source>REPORT_INSERT_ARROW_LIMIT</source>
        <translation>Bir sayfada en fazla 10 ok bulunabilir. Yeni bir ok çizmek için bir oku silin.</translation>
    </message>
    <message>
        <source>REPORT_LOCAL_IMAGE</source>
        <translation>Yerel görüntü</translation>
    </message>
    <message>
        <source>REPORT_PAGE_FOOTER</source>
        <translation>Alt bilgi</translation>
    </message>
    <message>
        <source>REPORT_PAGE_FOOTER_ADD</source>
        <translation>Alt bilgi metni ekle</translation>
    </message>
    <message>
        <source>REPORT_PAGE_HEADER</source>
        <translation>Üst bilgi</translation>
    </message>
    <message>
        <source>REPORT_PAGE_HEADER_ADD</source>
        <translation>Üst bilgi metni ekle</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_DEFAULT</source>
        <translation>Yeni sayfa</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_LAST_TEMPLATE</source>
        <translation>Son şablondan yeni sayfa</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_TEMPLATE</source>
        <translation>Şablondan yeni sayfa</translation>
    </message>
    <message>
        <source>REPORT_PAGE_DELETE</source>
        <translation>Sayfayı sil</translation>
    </message>
    <message>
        <source>REPORT_PAGE_TEXT_LIMIT</source>
        <translation>Üst bilgi ve alt bilgi en fazla %1 karakter alır; fazlası alınmaz.</translation>
    </message>
    <message>
        <source>REPORT_PLACEHOLDER_SMART_ANALYZE</source>
        <translation>YZ analizi sonucu</translation>
    </message>
    <message>
        <source>REPORT_PLACEHOLDER_TEXT_ELEMENT</source>
        <translation>Metin girin</translation>
    </message>
    <message>
        <source>REPORT_PLACE_ELEMENT_OUTSIDE</source>
        <translation>Öğe buraya yerleştirilemez: sayfa kenar boşluklarının dışına taşar (kırmızı kısım). Öğeyi sayfanın daha içine taşıyıp yeniden tıklayın.</translation>
    </message>
    <message>
        <source>REPORT_PLACE_ELEMENT_OVERLAP</source>
        <translation>Öğe buraya yerleştirilemez: başka bir öğeyle çakışır (kırmızı kısım). Öğeyi sayfanın boş bir alanına taşıyıp yeniden tıklayın.</translation>
    </message>
    <message>
        <source>REPORT_RECENT_SAVE_REPORT</source>
        <translation>Son kaydedilen raporlar</translation>
    </message>
    <message>
        <source>REPORT_SAVE_CACHE_WARNING</source>
        <translation>Rapor kaydedildi ancak son raporlar listesine eklenemedi.</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP</source>
        <translation>%1 değiştirildi. Kaydedilsin mi?</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP2</source>
        <translation>Rapor kaydedildi.</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP3</source>
        <translation>Rapor kaydedilemedi.</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_COMPARE</source>
        <translation>Karşılaştırma</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_NORMAL</source>
        <translation>Tablo</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_NOTES</source>
        <translation>Notlar</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_OBJECT</source>
        <translation>Analiz nesneleri</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_PARAM</source>
        <translation>Parametreler</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_ADD_CONTENT</source>
        <translation>İçerik sayfası ekle</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_ADD_COVER</source>
        <translation>Kapak sayfası ekle</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_CONTENT_PAGE</source>
        <translation>İçerik sayfası</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_COVER_PAGE</source>
        <translation>Kapak sayfası</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_DEFAULT</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_DELETE_PAGE</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_EXPORT</source>
        <translation>Şablonu dışa aktar</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_EXPORT_WARNING</source>
        <translation>Şablon dışa aktarılamadı.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_IMPORT</source>
        <translation>Şablon içe aktar</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_IMPORT_STORE_WARNING</source>
        <translation>Şablon, şablon klasörüne kaydedilemedi.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_IMPORT_WARNING</source>
        <translation>Lütfen bu programla oluşturulmuş bir şablon seçin.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_MANAGE</source>
        <translation>Şablonları yönet</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_RENAME</source>
        <translation>Şablonu yeniden adlandır</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_SELECT</source>
        <translation>Şablon seç</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_SET_DEFAULT</source>
        <translation>Varsayılan yap</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING1</source>
        <translation>Kızılötesi görüntü içeren bir sayfa kapak sayfası olamaz.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING2</source>
        <translation>Kızılötesi görüntü içermeyen bir sayfa içerik sayfası olamaz.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING3</source>
        <translation>Yerleşik şablonlar silinemez.</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_CONTENT_IMAGE</source>
        <translation>İçerik sayfası görüntüleri</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_CONTENT_PAGE</source>
        <translation>İçerik sayfası</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_COVER_PAGE</source>
        <translation>Kapak sayfası</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_EXPORT_FINISHED_TIPS</source>
        <translation>Raporlar dışa aktarıldı.</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_EXPORT_MORE</source>
        <translation>Her görüntü için bir rapor</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_OVERWRITE_TIPS</source>
        <translation>Bu rapor dosyalarından bazıları zaten var. Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>FAST_REPORT_SELECT_CONTENT_TIPS</source>
        <translation>Lütfen bir içerik sayfası şablonu seçin.</translation>
    </message>
    <message>
        <source>FAST_REPORT_SELECT_IMAGE_TIPS</source>
        <translation>Lütfen içerik sayfaları için görüntü ekleyin.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_ANALYZE_DEFAULT_POS</source>
        <translation>Varsayılan etiket konumu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_ANALYZE_LINE_CUROUS</source>
        <translation>Çizgi profili imleci</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_ANALYZEOBJ_POS_SHOW</source>
        <translation>Nesne konumunu göster</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CHOOSE_FILE</source>
        <translation>Dosya seç</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CUROUS_COLOR</source>
        <translation>İşaretçi rengi</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CUROUS_INFO</source>
        <translation>İşaretçiler</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_DEFAULT_LINK_LOCAL_FILE</source>
        <translation>Silme işlemi yerel dosyaları da kaldırır</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_DISTANCE_UNIT_SETTING</source>
        <translation>Mesafe birimi</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_EXPORT_FILE</source>
        <translation>Dosyayı dışa aktar</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_EXPORT_SPECIAL_SETTING</source>
        <translation>Tercihleri dışa aktar</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_FONT_COLOR</source>
        <translation>Yazı rengi</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_FONT_SIZE</source>
        <translation>Yazı boyutu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_GLOBAL_CUROUS</source>
        <translation>Tüm görüntü işaretçileri</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_HISTORY_RETRACT_NUM</source>
        <translation>Geri alma adımları</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_IMPAORT_SPECIAL_SETTING</source>
        <translation>Tercihleri içe aktar</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_LANGUAGE_SETTING</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_ONEKEY_RECOVER</source>
        <translation>Tümünü geri yükle</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_PIC_CUROUS</source>
        <translation>Nesne işaretçileri</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_PRECISE_UNIT_SETTING</source>
        <translation>Hassasiyet</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_RECOVER_FACTORY_SETTING</source>
        <translation>Fabrika ayarlarına dön</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SETTING</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_LANGUAGE</source>
        <translation>Arayüz dili</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_PARAM</source>
        <translation>Sistem parametreleri</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_UNIT</source>
        <translation>Birimler</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_TEMP_UNIT_SETTING</source>
        <translation>Sıcaklık birimi</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_CODE</source>
        <translation>Yarda</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_INCH</source>
        <translation>İnç</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_METER</source>
        <translation>Metre</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_CHOOSE_MULTIPLE_OBJ</source>
        <translation>Birden çok nesne seç</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_CLASH_AT_START</source>
        <translation>%1 aynı zamanda "%2" işlevinin kısayol tuşuydu; bu nedenle bu işleve varsayılan kısayol tuşu %3 atandı.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_CLASH_AT_START_NO_KEY</source>
        <translation>%1 aynı zamanda "%2" işlevinin kısayol tuşuydu; bu nedenle bu işlevin artık kısayol tuşu yok.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_CUSTOM_DELETE</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_DEACTIVE</source>
        <translation>Kısayol tuşlarını devre dışı bırak</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_AND_REASON</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_CUSTOM</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_MENU</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_NAME</source>
        <translation>Modül</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_PIC_TOOLBAR</source>
        <translation>Görüntü araçları</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_REPORT_EDITBAR</source>
        <translation>Rapor araçları</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_VIDEO_TOOLBAR</source>
        <translation>Video araçları</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_NAME</source>
        <translation>İşlev</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_KEY_HELD</source>
        <translation>%1 zaten "%2" işlevinin kısayol tuşudur.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_KEY_RESERVED</source>
        <translation>%1 metin düzenleme için ayrılmıştır ve kısayol tuşu olamaz.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_NAME</source>
        <translation>Kısayol tuşu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_NO_KEY</source>
        <translation>kısayol tuşu yok</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_OPERATE_TIPS1</source>
        <translation>Bir kısayol hücresine çift tıklayın, ardından tuşa basın veya tuş bileşimini basılı tutun.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_OPERATE_TIPS2</source>
        <translation>Ünlem işareti, zaten kullanılan bir kısayol tuşunu gösterir; başka bir yere tıklamak önceki tuşu geri yükler.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_CHOOSE_CUROUS</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_LINE</source>
        <translation>Çizgi</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_MARK</source>
        <translation>İşaret</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_POINT</source>
        <translation>Nokta</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_RECOVER_SIZE</source>
        <translation>Orijinal boyut</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_RECOVER_DEFAULT_SETTING</source>
        <translation>Varsayılanlara dön</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_ANALYZE_OBJ</source>
        <translation>Analiz nesnesi ekle</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_GRAPH</source>
        <translation>Çizgi grafiği ekle</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_HISTOGRAM</source>
        <translation>Histogram ekle</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_SETTING</source>
        <translation>Kısayol tuşları</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_NEXT_FRAME</source>
        <translation>Sonraki kare</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_PREV_FRAME</source>
        <translation>Önceki kare</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_SKIP_FRAME</source>
        <translation>Kare atla</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_START_OR_PAUSE</source>
        <translation>Oynat/Duraklat</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_STOP</source>
        <translation>Durdur</translation>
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
        <translation>Fare imlecindeki sıcaklık</translation>
    </message>
    <message>
        <source>SETTING_PAGE_PALETTE_SAVE</source>
        <translation>Paleti kaydet</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_AUTO_LOAD_INSIGHT</source>
        <translation>YZ analizini otomatik yükle</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DEFAULT_LOGO</source>
        <translation>Varsayılan logo</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DEFAULT_SETTING</source>
        <translation>Rapor varsayılanları</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DISTANCE</source>
        <translation>Mesafe</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_EMISS</source>
        <translation>Emisivite</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_EXPORT_AUTO_SAVE</source>
        <translation>Dışa aktardıktan sonra raporu aç</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_OBJ_PARAM_INFO</source>
        <translation>Nesne parametreleri</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_DATE</source>
        <translation>Görüntü tarihi</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_DEVTYPE</source>
        <translation>Cihaz modeli</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_FILE_NAME</source>
        <translation>Görüntü dosyası adı</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_GPS</source>
        <translation>GPS konumu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_PARAM_INFO</source>
        <translation>Görüntü parametreleri</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_TIME</source>
        <translation>Görüntü saati</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_REPORT_DATE</source>
        <translation>Rapor tarihi</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_REPORT_TIME</source>
        <translation>Rapor saati</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_SAVE_FORMAT</source>
        <translation>Kayıt biçimi</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_SETTING</source>
        <translation>Rapor</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_TEMP_DIFF_INFO</source>
        <translation>Nesne etiketleri</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TEMP_CUROUS_MAX_MIN</source>
        <translation>Maksimum ve minimum</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TEMP_UNIT_CELSIUS</source>
        <translation>Santigrat (℃)</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TEMP_UNIT_FAHRENHEIT</source>
        <translation>Fahrenhayt (℉)</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TEMP_UNIT_KELVIN</source>
        <translation>Kelvin (K)</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_EXPORT_FAIL</source>
        <translation>Tercihler dışa aktarılamadı. Hiçbir dosya değiştirilmedi.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_EXPORT_REPLACE</source>
        <translation>Bu ada ve .db uzantısına sahip bir tercih dosyası zaten var. Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_HOTKEYS_NOT_TAKEN</source>
        <translation>Bu kısayol tuşları uygulanmadı; ilgili işlevler önceki kısayol tuşlarını koruyor:
%1
Diğer ayarlar kaydedilsin mi?</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_IMPORT_FAIL</source>
        <translation>Bu dosyada kullanılabilir tercih yok. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_IMPORT_HOTKEYS_KEPT</source>
        <translation>Dosyadaki bu işlevlerin kısayol tuşları eksik, ayrılmış, tekrarlanmış veya geçersiz olduğu için alınmadı; her işlevin kısayol tuşu gösterildiği gibidir:
%1</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_IMPORT_PARTIAL</source>
        <translation>Bu ayarlar dosyada yoktu ya da değerleri okunamadı veya aralık dışındaydı ve uygulanmadı; her biri geçerli değerini korur:
%1</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_IMPORT_UNREADABLE</source>
        <translation>Bu dosya okunamıyor. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_KEY_NOT_ALLOWED</source>
        <translation>%1 kısayol tuşu olamaz: rakamlara, noktalama işaretlerine ve metin yazmak ile düzenlemek için kullanılan tuşlara izin verilmez.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_KEY_ALTGR</source>
        <translation>%1 kısayol tuşu olamaz: AltGr ile bir tuş, klavye düzeninin bir karakterini yazar. AltGr olmadan bir tuş seçin.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_KEY_UNNAMED</source>
        <translation>Bu tuşun her klavye düzeninde aynı olan bir adı yok; bu nedenle kısayol tuşu olamaz.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_UNREADABLE_AT_START</source>
        <translation>Bu işlevin kayıtlı kısayol tuşu okunamadı; bu nedenle bu işleve varsayılan kısayol tuşu %1 atandı.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_UNREADABLE_AT_START_NO_KEY</source>
        <translation>Bu işlevin kayıtlı kısayol tuşu okunamadı; bu nedenle bu işlevin artık kısayol tuşu yok.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_FILTER_DB</source>
        <translation>Veritabanı dosyaları (*.db)</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_RECOVER_FACTORY</source>
        <translation>Tüm ayarlar fabrika varsayılanlarına döndürülsün mü?</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_RECOVER_FACTORY_SUCCESS</source>
        <translation>Fabrika ayarları geri yüklendi</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_SAVE_FAIL</source>
        <translation>Ayarlar kaydedilemedi ve önceki değerlerini koruyor.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_SAVING</source>
        <translation>Bilgiler değiştirildi. Kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>HELP_PAGE_BACKGROUND_DOWNLOAD</source>
        <translation>后台下载</translation>
    </message>
    <message>
        <source>HELP_PAGE_FILTER_PDF</source>
        <translation>PDF dosyaları (*.pdf)</translation>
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
        <translation>İndir</translation>
    </message>
    <message>
        <source>HELP_PAGE_DOWNLOAD_FAIL</source>
        <translation>Kılavuz kaydedilemedi. Seçilen dosya değiştirilmedi.</translation>
    </message>
    <message>
        <source>HELP_PAGE_DOWNLOAD_REPLACE</source>
        <translation>Bu ada ve .pdf uzantısına sahip bir dosya zaten var. Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>HELP_PAGE_ITREATION_INSTRUCTION</source>
        <translation>Sürüm notları</translation>
    </message>
    <message>
        <source>HELP_PAGE_LATEST_VERSION</source>
        <translation>当前已是最新版本</translation>
    </message>
    <message>
        <source>HELP_PAGE_LOCAL_SYSTEM_VERSION</source>
        <translation>İşletim sistemi:</translation>
    </message>
    <message>
        <source>HELP_PAGE_MANUAL_MISSING</source>
        <translation>Kullanım kılavuzu mevcut değil.</translation>
    </message>
    <message>
        <source>HELP_PAGE_MONITOR_RESOLUTION</source>
        <translation>Monitör:</translation>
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
        <translation>Bağlantıyı aç</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_ADDRESS</source>
        <translation>Kurulum klasörü:</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_LANGUAGE</source>
        <translation>Yazılım dili:</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_VERSION</source>
        <translation>Yazılım sürümü:</translation>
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
        <translation>Sistem dili:</translation>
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
        <translation>Güncellemeyi indir</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_TITLE</source>
        <translation>Güncellemeyi indir:</translation>
    </message>
    <message>
        <source>HELP_PAGE_USER_MANUAL</source>
        <translation>Kullanım kılavuzu</translation>
    </message>
    <message>
        <source>HELP_PAGE_VERSION_UPDATE</source>
        <translation>Güncelleme</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_VIDEO_MODULE_MISSING</source>
        <translation>Videolar açılamıyor: %1 program dosyası eksik veya hasarlı. Geri yüklemek için Calorix'i yeniden kurun.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CAMERA_MODULE_MISSING</source>
        <translation>Kameralara bağlanılamıyor: %1 program dosyası eksik veya hasarlı. Geri yüklemek için Calorix'i yeniden kurun.</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FTP_MODULE_MISSING</source>
        <translation>Kameradan dosya içe aktarılamıyor: %1 program dosyası eksik veya hasarlı. Geri yüklemek için Calorix'i yeniden kurun.</translation>
    </message>
    <message>
        <source>REPORT_EXPORT_MODULE_MISSING</source>
        <translation>Raporlar Word veya PDF dosyası olarak kaydedilemiyor: %1 program dosyası eksik veya hasarlı. Geri yüklemek için Calorix'i yeniden kurun.</translation>
    </message>
    <message>
        <source>REPORT_PRINT_MODULE_MISSING</source>
        <translation>Raporlar yazdırılamıyor: %1 program dosyası eksik veya hasarlı. Geri yüklemek için Calorix'i yeniden kurun.</translation>
    </message>
    <message>
        <source>HELP_PAGE_MANUAL_MODULE_MISSING</source>
        <translation>Kullanım kılavuzu gösterilemiyor: %1 program dosyası eksik veya hasarlı. Geri yüklemek için Calorix'i yeniden kurun.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AUDIO_NOTES_MODULE_MISSING</source>
        <translation>Sesli notlar oynatılamıyor: %1 program dosyası eksik veya hasarlı. Geri yüklemek için Calorix'i yeniden kurun.</translation>
    </message>
    <message>
        <source>HELP_PAGE_NOTES_MISSING</source>
        <translation>Sürüm notları gösterilemiyor: %1 dosyası eksik. Geri yüklemek için Calorix'i yeniden kurun.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OPEN_STALLED</source>
        <translation>Video açılamadı: videonun bulunduğu disk veya ağ paylaşımı yanıt vermedi. Kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PLAY_STALLED</source>
        <translation>Oynatma durdu: videonun bulunduğu disk veya ağ paylaşımı yanıt vermedi. Kontrol edip videoyu yeniden açın.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_FOLDER_MISSING</source>
        <translation>Yerleşik rapor şablonları eksik: %1 klasörü bulunamıyor. Geri yüklemek için Calorix'i yeniden kurun.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_FOLDER_EMPTY</source>
        <translation>Yerleşik rapor şablonları eksik: %1 klasöründe hiç şablon yok. Geri yüklemek için Calorix'i yeniden kurun.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_FOLDER_UNREADABLE</source>
        <translation>Yerleşik rapor şablonları okunamıyor: %1 klasörü veya şablon dosyaları okunamıyor ya da hasarlı. Geri yüklemek için Calorix'i yeniden kurun.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_OPEN_STALLED</source>
        <translation>Resim açılamadı: resmin bulunduğu disk veya ağ paylaşımı yanıt vermedi. Kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>PUBLIC_FILE_STALLED</source>
        <translation>Dosya okunamadı: dosyanın bulunduğu disk veya ağ paylaşımı yanıt vermedi. Kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>FILE_DIALOG_STALLED</source>
        <translation>O klasörün bulunduğu disk veya ağ paylaşımı yanıt vermedi. Kontrol edip yeniden deneyin veya başka bir klasör seçin.</translation>
    </message>
    <message>
        <source>FILE_DIALOG_START_STALLED</source>
        <translation>Açılacak klasörün bulunduğu disk veya ağ paylaşımı yanıt vermedi, bu nedenle seçici ana klasörünüzde açılıyor. Kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>FILE_DIALOG_NEW_FOLDER_NAME</source>
        <translation>Yeni klasörün adı:</translation>
    </message>
    <message>
        <source>FILE_DIALOG_NEW_FOLDER_TAKEN</source>
        <translation>Burada "%1" adında bir dosya veya klasör zaten var. Başka bir ad seçin.</translation>
    </message>
    <message>
        <source>FILE_DIALOG_NEW_FOLDER_NOT_PERMITTED</source>
        <translation>Burada yeni klasör oluşturulamaz: bu klasör buna izin vermiyor veya diski salt okunur. Başka bir klasör seçin.</translation>
    </message>
    <message>
        <source>FILE_DIALOG_NEW_FOLDER_NOT_MADE</source>
        <translation>"%1" klasörü burada oluşturulamadı: disk dolmuş olabilir veya gösterilen klasör artık yok. Kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>REPORT_EXPORT_STALLED</source>
        <translation>Rapor yazılamadı: klasörünün bulunduğu disk veya ağ paylaşımı zamanında yanıt vermedi. Kontrol edip yeniden dışa aktarın.</translation>
    </message>
    <message>
        <source>PUBLIC_FILE_WRITE_STALLED</source>
        <translation>Dosya yazılamadı: klasörünün bulunduğu disk veya ağ paylaşımı zamanında yanıt vermedi. Kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>PUBLIC_FILE_WRITE_UNSETTLED</source>
        <translation>Dosya değiştirilirken dosyanın klasörünün bulunduğu disk veya ağ paylaşımı yanıt vermeyi durdurdu. Dosyaya ne olduğu, yanıt verir vermez bildirilecek.</translation>
    </message>
    <message>
        <source>PUBLIC_FILE_WRITE_SETTLED_WRITTEN</source>
        <translation>Disk yeniden yanıt verdi: %1 yazıldı.</translation>
    </message>
    <message>
        <source>PUBLIC_FILE_WRITE_SETTLED_NOT_WRITTEN</source>
        <translation>Disk yeniden yanıt verdi: %1 yazılamadı. Kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FOLDER_STALLED</source>
        <translation>Klasöre ulaşılamadı: bulunduğu disk veya ağ paylaşımı yanıt vermedi. Kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FOLDER_UNAVAILABLE</source>
        <translation>Bu klasörün diski veya ağ paylaşımı yanıt vermedi. Yeniden denemek için klasöre tıklayın.</translation>
    </message>
</context>
</TS>
