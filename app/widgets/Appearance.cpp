/*
 * Sets the application's look in one call. ApplyAppearance registers Tahoma from fixed font files
 * when the font database lacks the family, installs a Fusion-based proxy style and a dark palette,
 * and makes Tahoma 8 pt the application font. The style masks passwords with '*' at once, draws
 * check boxes itself so they stay visible on the dark palette, and adds a frame to a line edit
 * whose kUnwritableProperty is true. LoadTahoma runs first, so the family is available by the time
 * the font is set.
 */
#include "widgets/Appearance.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace vantrel {

namespace {

constexpr char kTahomaFamily[] = "Tahoma";
constexpr char kWineTahoma[] = "/usr/share/wine/fonts/tahoma.ttf";
constexpr char kWineTahomaBold[] = "/usr/share/wine/fonts/tahomabd.ttf";

// A red frame round a field whose string the device cannot type in full.
void DrawUnwritableFrame(const QRect& rect, QPainter* painter) {
  // Saving and restoring keeps the caller's pen, brush and render hints for the rest of the line
  // edit's painting.
  painter->save();
  // With antialiasing off the one-pixel lines fall on whole pixels; the two nested rectangles make
  // a frame two pixels wide, the first shrunk by one because a one-pixel outline reaches one pixel
  // past the rectangle's width and height.
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setPen(QPen(QColor(0xe8, 0x3b, 0x3b), 1));
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(rect.adjusted(0, 0, -1, -1));
  painter->drawRect(rect.adjusted(1, 1, -2, -2));
  painter->restore();
}

class VantrelStyle : public QProxyStyle {
 public:
  // QProxyStyle takes ownership of the Fusion style it wraps.
  VantrelStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_LineEdit_PasswordCharacter) {
      // The character code is returned as the hint's int value.
      return '*';
    }
    if (hint == SH_LineEdit_PasswordMaskDelay) {
      // A delay of 0 masks each typed character at once instead of showing it briefly.
      return 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }

  // Fusion draws the check box in the window's own dark shades, which vanishes on a dark
  // palette; draw it the Windows 10 way: a light outline, or the accent colour with a tick.
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_PanelLineEdit) {
      // The base style paints the field first, so the frame is drawn on top of it and not covered.
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      if (widget != nullptr && widget->property(kUnwritableProperty).toBool()) {
        DrawUnwritableFrame(option->rect, painter);
      }
      return;
    }
    if (element != PE_IndicatorCheckBox) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    // Only State_On counts as checked, so a partially checked tri-state box is drawn with the
    // unchecked outline.
    const bool enabled = option->state & State_Enabled;
    const bool checked = option->state & State_On;
    const QPalette& palette = option->palette;
    // The 1.5 px inset keeps the antialiased one-pixel outline inside the indicator's rectangle: a
    // 13×13 indicator gives a 10×10 box.
    const QRectF box = QRectF(option->rect).adjusted(1.5, 1.5, -1.5, -1.5);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (checked) {
      painter->setPen(Qt::NoPen);
      // A checked box that is disabled is filled with the disabled text colour instead of the
      // highlight.
      painter->setBrush(enabled ? palette.color(QPalette::Highlight)
                                : palette.color(QPalette::Disabled, QPalette::WindowText));
      painter->drawRoundedRect(box, 2, 2);
      QPen tick(palette.color(QPalette::HighlightedText), 1.6);
      painter->setPen(tick);
      // The tick's points are fractions of the box, so it scales with the indicator: for a 10 px
      // box at the origin they are (2.2, 5.2), (4.2, 7.2) and (7.8, 3.0).
      const QPointF points[] = {{box.left() + box.width() * 0.22, box.top() + box.height() * 0.52},
                                {box.left() + box.width() * 0.42, box.top() + box.height() * 0.72},
                                {box.left() + box.width() * 0.78, box.top() + box.height() * 0.30}};
      painter->drawPolyline(points, 3);
    } else {
      // The outline lightens under the mouse; these greys are fixed and not taken from the
      // palette.
      const int grey = (option->state & State_MouseOver) ? 0xe0 : 0xb0;
      const QColor outline = enabled ? QColor(grey, grey, grey)
                                     : palette.color(QPalette::Disabled, QPalette::WindowText);
      painter->setPen(QPen(outline, 1));
      // The inside is filled with the Base colour, the same as the background of an edit field.
      painter->setBrush(palette.color(QPalette::Base));
      painter->drawRoundedRect(box, 2, 2);
    }
    painter->restore();
  }
};

void LoadTahoma() {
  // Nothing is loaded when the family is already known, whether installed on the system or added
  // earlier.
  if (QFontDatabase::families().contains(QLatin1String(kTahomaFamily))) {
    return;
  }
  // Each file is added only if it exists; when neither does, the application font is matched to
  // another family by Qt.
  for (const char* path : {kWineTahoma, kWineTahomaBold}) {
    if (QFile::exists(QLatin1String(path))) {
      QFontDatabase::addApplicationFont(QLatin1String(path));
    }
  }
}

QPalette DarkPalette() {
  const QColor window(0x20, 0x20, 0x20);
  const QColor base(0x2b, 0x2b, 0x2b);
  const QColor button(0x33, 0x33, 0x33);
  const QColor text(0xf0, 0xf0, 0xf0);
  const QColor disabledText(0x7a, 0x7a, 0x7a);
  const QColor highlight(0x00, 0x78, 0xd7);

  // Roles not set below keep the values of a default-constructed QPalette.
  QPalette palette;
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Base, base);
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
  // The two-argument setColor above sets every colour group, so these disabled colours must come
  // after it or they would be overwritten.
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, disabledText);
  }
  palette.setColor(QPalette::Disabled, QPalette::Button, QColor(0x2a, 0x2a, 0x2a));
  return palette;
}

}  // namespace

void ApplyAppearance(QApplication& application) {
  LoadTahoma();
  // QApplication takes ownership of the style.
  application.setStyle(new VantrelStyle);
  application.setPalette(DarkPalette());
  QFont font{QString::fromLatin1(kTahomaFamily)};
  // The size is in points, so its pixel size follows the screen's resolution.
  font.setPointSize(8);
  application.setFont(font);
}

}  // namespace vantrel
