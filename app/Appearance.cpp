/*
 * Sets the application's look before any window is made: a Fusion-based style that masks password
 * fields with '*' at once, a dark palette, and Tahoma at 8 points. When the system has no Tahoma,
 * Wine's copies of the font are registered if present. ApplyAppearance registers the fonts before
 * the application font names the family, then hands the style and palette to the application.
 */
#include "Appearance.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>

namespace vantrel {

namespace {

constexpr char kTahomaFamily[] = "Tahoma";
// Regular and bold faces are separate files; either is registered alone if the other is missing.
constexpr char kWineTahoma[] = "/usr/share/wine/fonts/tahoma.ttf";
constexpr char kWineTahomaBold[] = "/usr/share/wine/fonts/tahomabd.ttf";

class VantrelStyle : public QProxyStyle {
 public:
  // Fusion draws the widgets; this class only changes how password fields mask input.
  VantrelStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_LineEdit_PasswordCharacter) {
      return '*';
    }
    // A delay of 0 masks each character as it is typed, with no moment in the clear.
    if (hint == SH_LineEdit_PasswordMaskDelay) {
      return 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

void LoadTahoma() {
  // A Tahoma the system already has is used as it stands, and no file is loaded.
  if (QFontDatabase::families().contains(QLatin1String(kTahomaFamily))) {
    return;
  }
  for (const char* path : {kWineTahoma, kWineTahomaBold}) {
    // A missing file is passed over; without any, the application font falls back to whatever Qt
    // substitutes for Tahoma.
    if (QFile::exists(QLatin1String(path))) {
      QFontDatabase::addApplicationFont(QLatin1String(path));
    }
  }
}

// Colors are set for every color group first; the Disabled lines at the end then override only
// text and button colors.
QPalette DarkPalette() {
  const QColor window(0x20, 0x20, 0x20);
  const QColor base(0x2b, 0x2b, 0x2b);
  const QColor button(0x33, 0x33, 0x33);
  const QColor text(0xf0, 0xf0, 0xf0);
  const QColor disabledText(0x7a, 0x7a, 0x7a);
  const QColor highlight(0x00, 0x78, 0xd7);

  QPalette palette;
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Base, base);
  // AlternateBase matches Window, so alternating rows differ from the Base rows.
  palette.setColor(QPalette::AlternateBase, window);
  palette.setColor(QPalette::ToolTipBase, base);
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Button, button);
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::BrightText, Qt::white);
  palette.setColor(QPalette::Light, QColor(0x4a, 0x4a, 0x4a));
  palette.setColor(QPalette::Midlight, QColor(0x3c, 0x3c, 0x3c));
  palette.setColor(QPalette::Mid, QColor(0x28, 0x28, 0x28));
  palette.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x18));
  palette.setColor(QPalette::Shadow, Qt::black);
  palette.setColor(QPalette::Highlight, highlight);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Link, QColor(0x4c, 0xa3, 0xf0));
  palette.setColor(QPalette::LinkVisited, QColor(0xb0, 0x6c, 0xe0));
  palette.setColor(QPalette::PlaceholderText, disabledText);
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, disabledText);
  }
  palette.setColor(QPalette::Disabled, QPalette::Button, QColor(0x2a, 0x2a, 0x2a));
  return palette;
}

}  // namespace

void ApplyAppearance(QApplication& application) {
  LoadTahoma();
  // The application takes ownership of the style object.
  application.setStyle(new VantrelStyle);
  application.setPalette(DarkPalette());
  QFont font{QString::fromLatin1(kTahomaFamily)};
  font.setPointSize(8);
  application.setFont(font);
}

}  // namespace vantrel
