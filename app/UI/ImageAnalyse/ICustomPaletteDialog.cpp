/*
 * Shows the stored custom palettes as buttons and routes one of them at a time through the
 * embedded editor. A click goes to selectPalette, which loads the palette into the editor and
 * remembers its position in m_editIndex; the editor's save and delete signals carry no position,
 * so their slots rely on that index. Those slots change only the working list, close the editor
 * and refresh the buttons. The configuration is written in slotConfirm alone, so leaving by any
 * other way drops the changes to the list.
 */
#include "UI/ImageAnalyse/ICustomPaletteDialog.h"

#include "Common/AppResources.h"
#include "Common/ConfigInfo.h"
#include "Common/Palette/GradientBar.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/TranslateKey.h"
#include "UI/Common/DisplayHelpers.h"
#include "ui_ICustomPaletteDialog.h"

#include <QIcon>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPixmap>
#include <QTransform>

#include <memory>

namespace custompalettedialog {

const int kButtonCount = 5;
const QSize kIconSize(48, 24);
const int kPointerOffset = 12;
const char* const kButtonNames[] = {"IMAGE_ANALYSE_CUSTOM_PALETTE_ONE", "IMAGE_ANALYSE_CUSTOM_PALETTE_TWO",
                                    "IMAGE_ANALYSE_CUSTOM_PALETTE_THREE", "IMAGE_ANALYSE_CUSTOM_PALETTE_FOUR",
                                    "IMAGE_ANALYSE_CUSTOM_PALETTE_FIVE"};

QString picturePath(const char* name)
{
    return editionPicturePath(QStringLiteral("analyse/") + QLatin1String(name));
}

// The palette's icon: its bar turned to run left to right, or a null picture when none is made.
QImage paletteIcon(const PaletteInfo& info)
{
    QImage picture;
    if (info.palette_mode == 0) {
        picture = createGradientBarImage(info.info_list);
    } else {
        int width = 0;
        int height = 0;
        const std::unique_ptr<uchar[]> bar(LoadPaletteData::instance()->getCustomPaletteBar(&width, &height, info));
        if (!bar || width <= 0 || height <= 0)
            return QImage();
        // The image wraps the array without copying it, and its rows are packed at three bytes a
        // pixel, so the stride must be given because QImage otherwise expects rows padded to four
        // bytes. The quarter turn yields an image with pixels of its own, which stays valid after
        // bar frees the array.
        picture = QImage(bar.get(), width, height, width * 3, QImage::Format_RGB888)
                      .rgbSwapped()
                      .transformed(QTransform().rotate(90));
    }
    if (picture.isNull())
        return picture;
    return picture.scaled(kIconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace custompalettedialog

ICustomPaletteDialog::ICustomPaletteDialog(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::ICustomPaletteDialog>())
{
    initAppResources();
    // Before the widgets: a change of flags re-parents the dialog and restyles all it holds.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    // The dialog then follows its layout's size hint, so it grows when the editor is shown and
    // shrinks when it is hidden.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ui->customPaletteWidget->hide();
    m_palettes = LoadPaletteData::instance()->getCustomPalettes();
    updatePaletteButtons();
    ui->labelAOETitle->setText(translateKey("IMAGE_ANALYSE_DEFINE_TYPE"));
    ui->labelTitle->setText(translateKey("IMAGE_ANALYSE_CUSTOM_PALETTE_TITLE"));
    setAccessibleName(ui->labelTitle->text());
    ui->btnConfirm->setText(translateKey("PUBLIC_MODULE_APP_CONFIRM"));
    ui->btnCancel->setText(translateKey("PUBLIC_MODULE_APP_CANCEL"));
    nameCloseButton(ui->btnAOEClose);
    ui->labelAdditional->setPixmap(QPixmap(custompalettedialog::picturePath("pop_additional.png")));
    ui->labelAdditional->hide();

    connect(ui->aoeTitleWidget, &CustomMoveable::sglPositionChanged, this, &ICustomPaletteDialog::onPositionChanged);
    // Closing a visible QDialog rejects it, so this button ends the dialog like cancel, with
    // nothing stored.
    connect(ui->btnAOEClose, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->btnPalette0, &QPushButton::clicked, this, &ICustomPaletteDialog::slotSelectedPalette0);
    connect(ui->btnPalette1, &QPushButton::clicked, this, &ICustomPaletteDialog::slotSelectedPalette1);
    connect(ui->btnPalette2, &QPushButton::clicked, this, &ICustomPaletteDialog::slotSelectedPalette2);
    connect(ui->btnPalette3, &QPushButton::clicked, this, &ICustomPaletteDialog::slotSelectedPalette3);
    connect(ui->btnPalette4, &QPushButton::clicked, this, &ICustomPaletteDialog::slotSelectedPalette4);
    ICustomPaletteWidget* editor = ui->customPaletteWidget;
    connect(editor, &ICustomPaletteWidget::sigDisableControl, this, &ICustomPaletteDialog::slotDisableControl);
    connect(editor, &ICustomPaletteWidget::sigEnableControl, this, &ICustomPaletteDialog::slotEnableControl);
    connect(editor, &ICustomPaletteWidget::sigPaletteInfoByMode0, this, &ICustomPaletteDialog::slotSavePaletteByMode0);
    connect(editor, &ICustomPaletteWidget::sigPaletteInfoByMode1, this, &ICustomPaletteDialog::slotSavePaletteByMode1);
    connect(editor, &ICustomPaletteWidget::sigDeletePalette, this, &ICustomPaletteDialog::slotDeletePalette);
    connect(ui->btnConfirm, &QPushButton::clicked, this, &ICustomPaletteDialog::slotConfirm);
    connect(ui->btnCancel, &QPushButton::clicked, this, &ICustomPaletteDialog::slotCancel);
}

ICustomPaletteDialog::~ICustomPaletteDialog() = default;

// The order is a rule: a button's place in this list is also the position of its palette in
// m_palettes.
QList<QPushButton*> ICustomPaletteDialog::paletteButtons() const
{
    return {ui->btnPalette0, ui->btnPalette1, ui->btnPalette2, ui->btnPalette3, ui->btnPalette4};
}

void ICustomPaletteDialog::updatePaletteButtons()
{
    const QList<QPushButton*> buttons = paletteButtons();
    const int count = m_palettes.size();
    for (int index = 0; index < count && index < custompalettedialog::kButtonCount; ++index) {
        const QImage icon = custompalettedialog::paletteIcon(m_palettes.at(index));
        QPushButton* button = buttons.at(index);
        // When no picture can be made the button keeps the icon it had, but it still gets its name
        // and tooltip.
        if (!icon.isNull())
            button->setIcon(QIcon(QPixmap::fromImage(icon)));
        button->setIconSize(custompalettedialog::kIconSize);
        button->setAccessibleName(translateKey(custompalettedialog::kButtonNames[index]));
        button->setToolTip(button->accessibleName());
    }
    // With more than five palettes all five buttons show palettes and none is left for adding;
    // visibility stays as it is.
    if (count > custompalettedialog::kButtonCount)
        return;
    // The button at position count is the add button. With two palettes, buttons 0 to 2 are
    // visible and button 2 adds; with five, all are visible and none adds.
    for (int index = 0; index < custompalettedialog::kButtonCount; ++index)
        buttons.at(index)->setVisible(index <= count);
    if (count < custompalettedialog::kButtonCount) {
        // One add button, right after the last palette.
        QPushButton* add = buttons.at(count);
        add->setIcon(QIcon(custompalettedialog::picturePath("Ribbon_add_n.png")));
        add->setIconSize(custompalettedialog::kIconSize);
        add->setAccessibleName(translateKey("IMAGE_ANALYSE_CUSTOM_PALETTE_ADD"));
        add->setToolTip(add->accessibleName());
    }
}

void ICustomPaletteDialog::onPositionChanged(QPoint delta)
{
    move(pos() + delta);
}

void ICustomPaletteDialog::closeEditor()
{
    ui->customPaletteWidget->hide();
    ui->labelAdditional->hide();
}

void ICustomPaletteDialog::pointAtButton(int button)
{
    // The pointer stands 12 pixels right of the button's left edge, right above the editor; the
    // buttons are fixed-size and packed from the left of the panel's layout.
    const int buttonX = button * (ui->btnPalette0->width() + ui->horizontalLayout_3->spacing());
    // For example, with buttons 50 wide and a spacing of 10, button 2 would give 2 x 60 + 12 =
    // 132.
    ui->horizontalLayout_5->setContentsMargins(buttonX + custompalettedialog::kPointerOffset, 0, 0, 0);
}

void ICustomPaletteDialog::selectPalette(int button)
{
    ICustomPaletteWidget* editor = ui->customPaletteWidget;
    if (editor->isVisible() && m_editIndex == button) {
        // A second click closes the editor; unsaved changes are dropped.
        closeEditor();
        return;
    }
    // This is the add button, whose number equals the list size. The new palette joins the working
    // list at once, not at save, so that m_editIndex is already a valid position when the editor's
    // save or delete signal arrives.
    if (m_palettes.size() <= button) {
        PaletteInfo added;
        added.palette_mode = 0;
        sRGB black;
        black.index = 0;
        sRGB white;
        white.index = 255;
        white.r = white.g = white.b = 255;
        added.info_list = {black, white};
        added.h_value = added.s_value = added.v_value = 100;
        m_palettes.append(added);
        editor->setPaletteInfoByMode0(added.info_list);
    } else {
        const PaletteInfo& info = m_palettes.at(button);
        if (info.palette_mode != 0)
            editor->setPaletteInfoByMode1(info.palette_index, info.h_value, info.s_value, info.v_value);
        else
            editor->setPaletteInfoByMode0(info.info_list);
    }
    m_editIndex = button;
    // The palette in use must not be deleted. With m_selectedIndex at -1 no button matches, so
    // each one may be.
    editor->setDeleteEnabled(button != m_selectedIndex);
    pointAtButton(button);
    editor->show();
    ui->labelAdditional->show();
}

void ICustomPaletteDialog::slotSelectedPalette0()
{
    selectPalette(0);
}

void ICustomPaletteDialog::slotSelectedPalette1()
{
    selectPalette(1);
}

void ICustomPaletteDialog::slotSelectedPalette2()
{
    selectPalette(2);
}

void ICustomPaletteDialog::slotSelectedPalette3()
{
    selectPalette(3);
}

void ICustomPaletteDialog::slotSelectedPalette4()
{
    selectPalette(4);
}

// Runs while the editor's colour panel is open. Without it, a click on another palette button
// would load a different palette and move m_editIndex in the middle of a colour choice.
void ICustomPaletteDialog::slotDisableControl()
{
    for (QPushButton* button : paletteButtons())
        button->setEnabled(false);
}

void ICustomPaletteDialog::slotEnableControl()
{
    for (QPushButton* button : paletteButtons())
        button->setEnabled(true);
}

// Stores key colours in the palette being edited. Its base palette index and percentages stay as
// they were, since palette_mode decides which set of fields is read.
void ICustomPaletteDialog::slotSavePaletteByMode0(QList<sRGB> colorList)
{
    if (m_editIndex >= 0 && m_editIndex < m_palettes.size()) {
        PaletteInfo& info = m_palettes[m_editIndex];
        info.palette_mode = 0;
        info.info_list = colorList;
    }
    closeEditor();
    updatePaletteButtons();
}

void ICustomPaletteDialog::slotSavePaletteByMode1(int index, int h, int s, int v)
{
    if (m_editIndex >= 0 && m_editIndex < m_palettes.size()) {
        PaletteInfo& info = m_palettes[m_editIndex];
        info.palette_mode = 1;
        info.palette_index = index;
        info.h_value = h;
        info.s_value = s;
        info.v_value = v;
    }
    closeEditor();
    updatePaletteButtons();
}

// Moves the caller's position along with the list: deleting palette 1 while 3 is in use makes it
// 2, while deleting a later one leaves it alone. Both indexes still refer to the list before the
// removal. Position 0 has nothing to move down to, so deleting it there gives -1, none in use.
void ICustomPaletteDialog::slotDeletePalette()
{
    if (m_selectedIndex > 0 && m_editIndex < m_selectedIndex)
        --m_selectedIndex;
    else if ((m_selectedIndex == 0 || m_selectedIndex == -1) && m_editIndex == 0)
        m_selectedIndex = -1;
    if (m_editIndex >= 0 && m_editIndex < m_palettes.size())
        m_palettes.removeAt(m_editIndex);
    closeEditor();
    updatePaletteButtons();
}

void ICustomPaletteDialog::slotConfirm()
{
    QString text;
    // An empty list is stored as an empty text, not as an empty JSON array.
    if (!m_palettes.isEmpty()) {
        QJsonArray array;
        for (const PaletteInfo& info : qAsConst(m_palettes))
            array.append(info.toJson());
        text = QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
    }
    // Stored before accept, so the configuration is already up to date when exec returns to the
    // caller.
    ConfigInfo::instance().setCustomPaletteJson(text);
    accept();
}

void ICustomPaletteDialog::slotCancel()
{
    reject();
}
