#pragma once

class QString;

// The boxes a picture view puts in front of the user for its concerns: the one warning box, the
// save question and the busy box. The view implements it; the concerns hold it instead of the view.
// GUI thread only.
class ImageAnalysePrompts {
public:
    // Warns with the message key in the view's one warning box (title "PUBLIC_MODULE_MESSAGE_TIPS"),
    // modally unless the box is already on screen.
    virtual void warn(const char* key) = 0;
    // The same with a text of its own (already translated).
    virtual void warnText(const QString& text) = 0;
    // The save question (save, don't save, cancel); 0 when the box was closed.
    virtual int askSaveQuestion() = 0;
    // The notice box with text (a message key or a translated text), not modal.
    virtual void notify(const QString& text) = 0;
    // The analysis object box on page with text (title "PUBLIC_MODULE_MESSAGE_TIPS", one confirm
    // button), modally unless it is already on screen.
    virtual void showObjectTip(int page, const QString& text) = 0;
    // The busy box, made on first use, shown modally until the view's sglLoadBoxHide.
    virtual void showBusyBox() = 0;

protected:
    ~ImageAnalysePrompts() = default;
};
