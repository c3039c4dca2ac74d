/*
 * Builds the main window's controls in code on a fixed-size form. The top panel holds the logo,
 * the layout choice, the connect button, three identical slot rows, the show box, the check button
 * and a link, and a status bar sits under the panel. Setup must run first, because the helpers it
 * calls place their widgets on sPanel1, and SetTabOrder and the list getters read the pointers it
 * fills. Each control gets an object name and a pixel position, and most captions go through
 * translate in the "vantrel" context. The start timer is only configured here.
 */
#include "window/FormVantrelUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QResource>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

#include "presentation/HostLayoutNames.h"
#include "slot/SlotProtocol.h"
#include "widgets/AutoSizeLabel.h"
#include "widgets/SlotEdit.h"
#include "widgets/StatusPanel.h"
#include "widgets/UrlLabel.h"

namespace vantrel {

namespace {

// The panel takes the top 320 pixels and the status bar the remaining 25, so 320 + 25 = 345 =
// kClientHeight.
constexpr int kPanelHeight = 320;
constexpr int kStatusBarHeight = 25;
// Together the two panels use 350 + 150 = 500 of the 623-pixel width, and the progress bar, added
// with stretch 1, takes what the bar has left.
constexpr int kStatusPanel0Width = 350;
constexpr int kStatusPanel1Width = 150;
// Setup only sets this interval; the window starts the timer and its handler stops it at the first
// timeout, so it fires once.
constexpr int kStartDelayMs = 1000;
// The resource must hold exactly 133 × 38 × 4 = 20216 bytes, four per pixel.
constexpr int kLogoWidth = 133;
constexpr int kLogoHeight = 38;

const QString kWebAddress = QStringLiteral("https://vantrel.example/");
const QString kWebCaption = QStringLiteral("vantrel.example");

// The logo is kept as raw RGBA pixels: decoding a PNG first loads Qt's image format plugins,
// which would cost the first frame more than building all the controls.
QPixmap LogoPixmap() {
  const QByteArray pixels = QResource(QStringLiteral(":/vantrel/logo.rgba")).uncompressedData();
  // The product is computed in qsizetype; any other size gives a null pixmap and the logo label
  // stays blank.
  if (pixels.size() != qsizetype{kLogoWidth} * kLogoHeight * 4) {
    return {};
  }
  // The QImage only wraps the bytes of `pixels`; fromImage copies them into the pixmap before the
  // array goes out of scope.
  return QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(pixels.constData()), kLogoWidth,
                                   kLogoHeight, QImage::Format_RGBA8888));
}

// For example, SlotName("sLabel", 2) gives "sLabel2".
QString SlotName(const char* kind, int slot) {
  return QLatin1String(kind) + QString::number(slot);
}

}  // namespace

// Controls are placed by absolute pixel geometry with no layout, and the fixed 623 × 345 size
// keeps that geometry valid.
void FormVantrelUi::Setup(QWidget* form) {
  form->setObjectName(QStringLiteral("FormVantrel"));
  form->setWindowTitle(QStringLiteral("Vantrel v1.0.1.3"));
  form->setFixedSize(kClientWidth, kClientHeight);

  sPanel1 = new QWidget(form);
  sPanel1->setObjectName(QStringLiteral("sPanel1"));
  sPanel1->setGeometry(0, 0, kClientWidth, kPanelHeight);

  sImage1 = new QLabel(sPanel1);
  sImage1->setObjectName(QStringLiteral("sImage1"));
  sImage1->setGeometry(16, 23, 134, 38);
  sImage1->setPixmap(LogoPixmap());
  sImage1->setAccessibleName(QStringLiteral("Vantrel"));

  ButtonConnectToVantrel = new QPushButton(
      QCoreApplication::translate("vantrel", "Подключиться к устройству Vantrel"), sPanel1);
  ButtonConnectToVantrel->setObjectName(QStringLiteral("ButtonConnectToVantrel"));
  ButtonConnectToVantrel->setGeometry(320, 24, 265, 37);
  ButtonConnectToVantrel->setAccessibleName(ButtonConnectToVantrel->text());

  // Rows are 72 pixels apart; row 3's field ends at 229 + 19 + 21 = 269, just above the status
  // note at 272.
  BuildSlotRow(1, 85, 336);
  BuildSlotRow(2, 157, 335);
  BuildSlotRow(3, 229, 335);

  CheckBoxShowPassStr =
      new QCheckBox(QCoreApplication::translate("vantrel", "Отобразить значения строк"), sPanel1);
  CheckBoxShowPassStr->setObjectName(QStringLiteral("CheckBoxShowPassStr"));
  CheckBoxShowPassStr->setGeometry(16, 297, 170, 17);
  CheckBoxShowPassStr->setAccessibleName(CheckBoxShowPassStr->text());

  // In the free band beside the show box: from the left of the Auto column to the right of the
  // Enter column, centred on the box.
  ButtonCheckDevice =
      new QPushButton(QCoreApplication::translate("vantrel", "Проверить устройство…"), sPanel1);
  ButtonCheckDevice->setObjectName(QStringLiteral("ButtonCheckDevice"));
  // It spans 290 to 290 + 151 = 441 = 335 + 106, and its centre at 295 + 10.5 matches the show
  // box's 297 + 8.5.
  ButtonCheckDevice->setGeometry(290, 295, 151, 21);
  ButtonCheckDevice->setAccessibleName(ButtonCheckDevice->text());
  ButtonCheckDevice->setAccessibleDescription(QCoreApplication::translate(
      "vantrel", "Показывает, что набирает устройство, и сравнивает это со строками окна"));

  // This must come before SetTabOrder, which puts ComboBoxHostLayout last in the keyboard walk.
  BuildLayoutChoice();

  RzURLLabel1 = new UrlLabel(kWebCaption, QUrl(kWebAddress), sPanel1);
  RzURLLabel1->setObjectName(QStringLiteral("RzURLLabel1"));
  RzURLLabel1->setGeometry(523, 301, 89, 13);
  RzURLLabel1->setAccessibleName(kWebCaption);
  RzURLLabel1->setAccessibleDescription(QCoreApplication::translate("vantrel", "Сайт Vantrel"));

  // This needs sPanel1 to exist already, since the status note is placed on the panel, not on the
  // bar.
  BuildStatusBar(form);
  // This runs last because it reads pointers filled by every builder above.
  SetTabOrder();

  TimerStart = new QTimer(form);
  TimerStart->setObjectName(QStringLiteral("TimerStart"));
  TimerStart->setInterval(kStartDelayMs);
}

// Each PNG is registered at its own size so the platform can pick the closest one. Loading PNGs
// brings in the image plugins that LogoPixmap avoids, so the window calls this after its first
// paint.
void FormVantrelUi::SetWindowIcon(QWidget* form) {
  QIcon icon;
  for (const int size : {16, 32, 48, 64}) {
    icon.addFile(QStringLiteral(":/vantrel/icon-%1.png").arg(size), QSize(size, size));
  }
  form->setWindowIcon(icon);
}

void FormVantrelUi::BuildSlotRow(int slot, int top, int enterLeft) {
  // `slot` must be 1 to 3: `i` indexes kRows, kTypedWhen and the std::array members with no bounds
  // check.
  const int i = slot - 1;
  const QString number = QString::number(slot);
  // QT_TRANSLATE_NOOP only marks these texts for extraction; translate looks them up at run time.
  static const char* const kRows[] = {
      QT_TRANSLATE_NOOP("vantrel", "Строка 1 (однократное нажатие)"),
      QT_TRANSLATE_NOOP("vantrel", "Строка 2 (двойное нажатие)"),
      QT_TRANSLATE_NOOP("vantrel", "Строка 3 (тройное нажатие)")};
  static const char* const kTypedWhen[] = {
      QT_TRANSLATE_NOOP("vantrel",
                        "Устройство набирает эту строку, когда его кнопку нажимают один раз"),
      QT_TRANSLATE_NOOP("vantrel",
                        "Устройство набирает эту строку, когда его кнопку нажимают два раза"),
      QT_TRANSLATE_NOOP("vantrel",
                        "Устройство набирает эту строку, когда его кнопку нажимают три раза")};
  const QString row = QCoreApplication::translate("vantrel", kRows[i]);

  sLabel[i] = new AutoSizeLabel(row + QLatin1Char(':'), sPanel1);
  sLabel[i]->setObjectName(SlotName("sLabel", slot));
  sLabel[i]->move(16, top);

  VantrelEdit[i] = new SlotEdit(sPanel1);
  VantrelEdit[i]->setObjectName(SlotName("VantrelEdit", slot));
  VantrelEdit[i]->setGeometry(16, top + 19, 273, 21);
  VantrelEdit[i]->setMaxLength(kMaxSlotLength);
  // Fields start masked, and the window switches all three between Password and Normal with the
  // show box.
  VantrelEdit[i]->setEchoMode(QLineEdit::Password);
  sLabel[i]->setBuddy(VantrelEdit[i]);
  // Screen readers name the field after its row and say which press types it.
  VantrelEdit[i]->setAccessibleName(row);
  VantrelEdit[i]->setAccessibleDescription(QCoreApplication::translate("vantrel", kTypedWhen[i]));

  ButtonPassAutoGen[i] = new QPushButton(QStringLiteral("Auto"), sPanel1);
  ButtonPassAutoGen[i]->setObjectName(SlotName("ButtonPassAutoGen", slot));
  ButtonPassAutoGen[i]->setGeometry(290, top + 20, 34, 20);
  // Three buttons say "Auto": the name tells them apart by their row, after the caption.
  ButtonPassAutoGen[i]->setAccessibleName(
      QCoreApplication::translate("vantrel", "Auto, строка %1").arg(number));
  ButtonPassAutoGen[i]->setAccessibleDescription(
      QCoreApplication::translate("vantrel", "Заменяет строку %1 случайными символами")
          .arg(number));

  AddEnterCheckBox[i] =
      new QCheckBox(QCoreApplication::translate("vantrel", "+ Enter в конце"), sPanel1);
  AddEnterCheckBox[i]->setObjectName(SlotName("AddEnterCheckBox", slot));
  AddEnterCheckBox[i]->setGeometry(enterLeft, top + 21, 106, 17);
  // For row 2 this gives the box's caption followed by "строки 2", so the three boxes get distinct
  // names.
  AddEnterCheckBox[i]->setAccessibleName(QCoreApplication::translate("vantrel", "%1 строки %2")
                                             .arg(AddEnterCheckBox[i]->text(), number));

  SetPButton[i] = new QPushButton(
      QCoreApplication::translate("vantrel", "Записать строку %1").arg(number), sPanel1);
  // Row 2 gives "SetP2Button", matching the window's SetP2ButtonClick handler.
  SetPButton[i]->setObjectName(SlotName("SetP", slot) + QStringLiteral("Button"));
  // The button spans 447 to 585, the same right edge as the connect button at 320 + 265.
  SetPButton[i]->setGeometry(447, top + 19, 138, 21);
  SetPButton[i]->setAccessibleName(SetPButton[i]->text());
}

void FormVantrelUi::BuildLayoutChoice() {
  // In the free band between the logo and the connect button, level with the button, its right
  // edge on that of the slot fields.
  sLabelHostLayout =
      new AutoSizeLabel(QCoreApplication::translate("vantrel", "Раскладка компьютера:"), sPanel1);
  sLabelHostLayout->setObjectName(QStringLiteral("sLabelHostLayout"));
  // The label sits above the combo, and the combo's bottom at 40 + 21 = 61 meets the connect
  // button's bottom at 24 + 37. Its right edge at 160 + 129 = 289 matches the fields' 16 + 273.
  sLabelHostLayout->move(160, 24);

  ComboBoxHostLayout = new QComboBox(sPanel1);
  ComboBoxHostLayout->setObjectName(QStringLiteral("ComboBoxHostLayout"));
  ComboBoxHostLayout->setGeometry(160, 40, 129, 21);
  // Items are appended in kHostLayouts order, so a combo index equals a position in that array,
  // which the window uses to map index to layout and back.
  for (const HostLayout layout : kHostLayouts) {
    ComboBoxHostLayout->addItem(HostLayoutCaption(layout));
  }
  ComboBoxHostLayout->setAccessibleName(
      QCoreApplication::translate("vantrel", "Раскладка компьютера"));
  ComboBoxHostLayout->setAccessibleDescription(QCoreApplication::translate(
      "vantrel", "Раскладка, включённая на компьютере, где устройство набирает строки"));
  sLabelHostLayout->setBuddy(ComboBoxHostLayout);
}

void FormVantrelUi::BuildStatusBar(QWidget* form) {
  sStatusBar1 = new QStatusBar(form);
  sStatusBar1->setObjectName(QStringLiteral("sStatusBar1"));
  // The bar is not in a layout, so it is placed by hand directly under the panel.
  sStatusBar1->setGeometry(0, kPanelHeight, kClientWidth, kStatusBarHeight);
  sStatusBar1->setSizeGripEnabled(false);
  // A shade apart from the panel above, as the status bar of a dark Windows window is.
  QPalette barPalette = sStatusBar1->palette();
  // The bar's background takes the palette's Base colour in place of Window.
  barPalette.setColor(QPalette::Window, barPalette.color(QPalette::Base));
  sStatusBar1->setPalette(barPalette);
  // Without autofill the widget would not paint its Window role, and the palette change would not
  // show.
  sStatusBar1->setAutoFillBackground(true);

  // In the free band under the slot rows, as wide as they are: the status text's note, whole.
  statusNote = new QLabel(sPanel1);
  statusNote->setObjectName(QStringLiteral("StatusNote"));
  statusNote->setGeometry(16, 272, 569, 20);
  statusPanel0 = new StatusPanel(statusNote, sStatusBar1);
  statusPanel1 = new QLabel(sStatusBar1);
  statusPanel0->setObjectName(QStringLiteral("sStatusBar1Panel0"));
  statusPanel1->setObjectName(QStringLiteral("sStatusBar1Panel1"));
  statusPanel0->setFixedWidth(kStatusPanel0Width);
  statusPanel1->setFixedWidth(kStatusPanel1Width);
  // Panels fill from the left in this order: status text, then the right-aligned layout notice.
  sStatusBar1->addWidget(statusPanel0);
  sStatusBar1->addWidget(statusPanel1);
  statusPanel0->setText(QStringLiteral("Connect"));
  statusPanel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  writeProgress = new QProgressBar(sStatusBar1);
  writeProgress->setObjectName(QStringLiteral("WriteProgressBar"));
  writeProgress->setTextVisible(false);
  // The progress bar is at most 25 − 10 = 15 pixels tall, inside the 25-pixel bar.
  writeProgress->setMaximumHeight(kStatusBarHeight - 10);
  sStatusBar1->addPermanentWidget(writeProgress, 1);
  // It stays hidden until the window reports write progress.
  writeProgress->hide();
}

void FormVantrelUi::SetTabOrder() {
  // The order of the keyboard walk: strings and their write buttons first, then the options.
  const QList<QWidget*> order = {
      VantrelEdit[0],       SetPButton[0],          VantrelEdit[1],       SetPButton[1],
      VantrelEdit[2],       SetPButton[2],          AddEnterCheckBox[0],  AddEnterCheckBox[1],
      AddEnterCheckBox[2],  ButtonConnectToVantrel, ButtonPassAutoGen[0], ButtonPassAutoGen[1],
      ButtonPassAutoGen[2], CheckBoxShowPassStr,    ButtonCheckDevice,    ComboBoxHostLayout};
  // Each call links a pair of neighbours, so the 16 widgets take 15 calls; widgets not listed keep
  // Qt's default place.
  for (qsizetype i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(order[i - 1], order[i]);
  }
}

// The window passes this same list to both Restore and Save, so its order pairs each box with its
// stored value.
QList<QCheckBox*> FormVantrelUi::StoredBoxes() const {
  return {AddEnterCheckBox[0], AddEnterCheckBox[1], AddEnterCheckBox[2], CheckBoxShowPassStr};
}

// The window disables these while a write runs; the write buttons themselves are handled by
// SetWriteButtonsEnabled.
QList<QPushButton*> FormVantrelUi::ButtonsBesideWrite() const {
  return {ButtonPassAutoGen[0], ButtonPassAutoGen[1], ButtonPassAutoGen[2], ButtonConnectToVantrel,
          ButtonCheckDevice};
}

}  // namespace vantrel
