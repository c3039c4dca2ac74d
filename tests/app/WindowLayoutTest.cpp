/*
 * Checks the real window's fixed geometry against a table of controls measured in pixels at 96
 * ppi. It covers each control's place, size, parent and caption, that no two overlap, that
 * captions fit, the font, the tab order, the built-in logo and icon, and the web link's look and
 * click. Every test opens the window through WindowFixture with fresh settings. The kControls
 * table is shared by the geometry, overlap and clipping tests, so a control added to the window
 * needs a row there to be covered by all three.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QResource>
#include <QStatusBar>
#include <QStyleOptionButton>

#include "CaptionRoom.h"
#include "UrlCatcher.h"
#include "WindowFixture.h"
#include "widgets/UrlLabel.h"

namespace vantrel::testing {
namespace {

struct Control {
  const char* name;
  int left, top, width, height;
  const char* caption;  // nullptr: none to check
};

// Pixels at 96 ppi, relative to the panel that holds them. The slot labels size themselves to
// their text, so their width and height are design values only.
const Control kControls[] = {
    {"sImage1", 16, 23, 134, 38, nullptr},
    {"ButtonConnectToVantrel", 320, 24, 265, 37, "Подключиться к устройству Vantrel"},
    {"sLabel1", 16, 85, 175, 13, "Строка 1 (однократное нажатие):"},
    {"VantrelEdit1", 16, 104, 273, 21, nullptr},
    {"ButtonPassAutoGen1", 290, 105, 34, 20, "Auto"},
    {"AddEnterCheckBox1", 336, 106, 106, 17, "+ Enter в конце"},
    {"SetP1Button", 447, 104, 138, 21, "Записать строку 1"},
    {"sLabel2", 16, 157, 151, 13, "Строка 2 (двойное нажатие):"},
    {"VantrelEdit2", 16, 176, 273, 21, nullptr},
    {"ButtonPassAutoGen2", 290, 177, 34, 20, "Auto"},
    {"AddEnterCheckBox2", 335, 178, 106, 17, "+ Enter в конце"},
    {"SetP2Button", 447, 176, 138, 21, "Записать строку 2"},
    {"sLabel3", 16, 229, 150, 13, "Строка 3 (тройное нажатие):"},
    {"VantrelEdit3", 16, 248, 273, 21, nullptr},
    {"ButtonPassAutoGen3", 290, 249, 34, 20, "Auto"},
    {"AddEnterCheckBox3", 335, 250, 106, 17, "+ Enter в конце"},
    {"SetP3Button", 447, 248, 138, 21, "Записать строку 3"},
    {"CheckBoxShowPassStr", 16, 297, 170, 17, "Отобразить значения строк"},
    {"RzURLLabel1", 523, 301, 89, 13, nullptr},
    // Added in the free band beside the show box, aligned with the Auto and Enter columns.
    {"ButtonCheckDevice", 290, 295, 151, 21, "Проверить устройство…"},
    // Added in the free band between the logo and the connect button, level with the button and
    // ending with the slot fields.
    {"sLabelHostLayout", 160, 24, 117, 13, "Раскладка компьютера:"},
    {"ComboBoxHostLayout", 160, 40, 129, 21, nullptr},
};

using WindowLayout = WindowFixture;

TEST_F(WindowLayout, WindowIsFixedWithTheCaptionAndClientArea) {
  Open();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Vantrel v1.0.1.3"));
  EXPECT_EQ(window->size(), QSize(623, 345));
  EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "fixed size";
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  // Panel and status bar stack to the window's full height: 320 plus 25 makes the fixed 345.
  EXPECT_EQ(Find<QWidget>(QStringLiteral("sPanel1"))->geometry(), QRect(0, 0, 623, 320));
  EXPECT_EQ(Find<QStatusBar>(QStringLiteral("sStatusBar1"))->geometry(), QRect(0, 320, 623, 25));
  EXPECT_EQ(Find<QLabel>(QStringLiteral("sStatusBar1Panel0"))->width(), 350);
  QLabel* panel1 = Find<QLabel>(QStringLiteral("sStatusBar1Panel1"));
  EXPECT_EQ(panel1->width(), 150);
  EXPECT_TRUE(panel1->alignment() & Qt::AlignRight);
  EXPECT_FALSE(panel1->text().isEmpty());
}

TEST_F(WindowLayout, EveryControlStandsAtItsGeometryWithItsCaption) {
  Open();
  QWidget* panel = Find<QWidget>(QStringLiteral("sPanel1"));
  for (const Control& c : kControls) {
    SCOPED_TRACE(c.name);
    QWidget* widget = Find<QWidget>(QString::fromLatin1(c.name));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->parentWidget(), panel);
    // Labels are checked for position only, their size being whatever their text asks for, so the
    // table's width and height for them go unused here.
    if (QLatin1String(c.name).startsWith(QLatin1String("sLabel"))) {
      EXPECT_EQ(widget->pos(), QPoint(c.left, c.top));
      EXPECT_EQ(widget->size(), widget->sizeHint());
    } else {
      EXPECT_EQ(widget->geometry(), QRect(c.left, c.top, c.width, c.height));
    }
    if (c.caption == nullptr) {
      continue;
    }
    const QString caption = QString::fromUtf8(c.caption);
    // Only buttons and labels have their caption compared; a caption on any other kind of widget
    // would pass unchecked.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      EXPECT_EQ(button->text(), caption);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
      EXPECT_EQ(label->text(), caption);
    }
  }
  // The pixmap is 133 wide while the label's geometry is 134, so the logo sits in a slightly wider
  // frame.
  EXPECT_EQ(Find<QLabel>(QStringLiteral("sImage1"))->pixmap().size(), QSize(133, 38));
  // The logo is built in as raw pixels; they must be the picture's.
  const QImage picture =
      QImage(QStringLiteral(":/test/logo.png")).convertToFormat(QImage::Format_RGBA8888);
  // The raw logo bytes from the resource are compared byte for byte with the PNG converted to
  // 8-bit RGBA, so the two must match in length as well as content.
  const QByteArray pixels = QResource(QStringLiteral(":/vantrel/logo.rgba")).uncompressedData();
  EXPECT_EQ(pixels,
            QByteArray(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()))
      << "after changing logo.png: convert logo.png -depth 8 RGBA:logo.rgba";
  // The icon comes just after the first frame.
  EXPECT_TRUE(QTest::qWaitFor([this] { return !window->windowIcon().isNull(); }));
  EXPECT_FALSE(window->windowIcon().pixmap(32, 32).isNull());
}

TEST_F(WindowLayout, NoTwoControlsOverlap) {
  Open();
  for (const Control& a : kControls) {
    for (const Control& b : kControls) {
      // Comparing addresses visits each unordered pair once and skips a control against itself,
      // which would always intersect: 22 rows give 231 pairs. Real geometries are used, so labels
      // count at their hint size.
      if (&a < &b) {
        EXPECT_FALSE(Find<QWidget>(QString::fromLatin1(a.name))
                         ->geometry()
                         .intersects(Find<QWidget>(QString::fromLatin1(b.name))->geometry()))
            << a.name << " and " << b.name;
      }
    }
  }
}

TEST_F(WindowLayout, FontIsTahomaEightPoints) {
  Open();
  const QFont font = Edit(1)->font();
  EXPECT_EQ(font.pointSize(), 8);
  // QFontInfo reports the font actually matched, so a system without Tahoma fails here even though
  // the requested family is right.
  EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Tahoma"));
}

TEST_F(WindowLayout, NoCaptionIsClipped) {
  Open();
  QList<QWidget*> captioned;
  for (const Control& c : kControls) {
    // The link label has no caption in the table but shows text, so it is taken by name.
    if (c.caption != nullptr || QLatin1String(c.name) == QLatin1String("RzURLLabel1")) {
      captioned.append(Find<QWidget>(QString::fromLatin1(c.name)));
    }
  }
  // The right-hand status panel is not in the table and is added by hand.
  captioned.append(Find<QWidget>(QStringLiteral("sStatusBar1Panel1")));
  for (QWidget* widget : captioned) {
    SCOPED_TRACE(widget->objectName().toStdString());
    const QString text = CaptionOf(widget);
    const QFontMetrics metrics(widget->font());
    const QSize room = ContentsRoom(widget);
    EXPECT_LE(metrics.horizontalAdvance(text), room.width());
    EXPECT_LE(metrics.height(), room.height() + 1) << "a pixel of descent may touch the edge";
  }
}

TEST_F(WindowLayout, TabWalksTheControlsInTheirOrder) {
  bus.AddQuietly(u"Vantrel");  // enabled write buttons take part in the walk
  Open();
  // Fields and write buttons alternate first; the Enter boxes, connect button, Auto buttons and
  // the rest follow, which is not the order on screen.
  const QStringList expected = {"VantrelEdit1",       "SetP1Button",
                                "VantrelEdit2",       "SetP2Button",
                                "VantrelEdit3",       "SetP3Button",
                                "AddEnterCheckBox1",  "AddEnterCheckBox2",
                                "AddEnterCheckBox3",  "ButtonConnectToVantrel",
                                "ButtonPassAutoGen1", "ButtonPassAutoGen2",
                                "ButtonPassAutoGen3", "CheckBoxShowPassStr",
                                "ButtonCheckDevice",  "ComboBoxHostLayout"};
  QStringList walked;
  QWidget* widget = Edit(1);
  // Walks Qt's circular focus chain from the first field back to it, keeping only widgets a Tab
  // would stop on: tab focus, visible in the window and enabled. Labels and the logo drop out this
  // way.
  do {
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(window.get()) &&
        widget->isEnabled()) {
      walked.append(widget->objectName());
    }
    widget = widget->nextInFocusChain();
  } while (widget != Edit(1));
  EXPECT_EQ(walked, expected);
}

TEST_F(WindowLayout, LinkIsUnderlinedWithAHandCursorAndTurnsPurpleOnceOpened) {
  Open();
  auto* urlLabel = Find<UrlLabel>(QStringLiteral("RzURLLabel1"));
  EXPECT_TRUE(urlLabel->font().underline());
  EXPECT_EQ(urlLabel->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(urlLabel->Url().host(), QStringLiteral("vantrel.example"));
  const QColor before = urlLabel->palette().color(QPalette::WindowText);

  UrlCatcher catcher;
  // https opens go to the catcher's invokable Open instead of the browser; the handler is removed
  // right after the click so no later test keeps it.
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Open");
  QTest::mouseClick(urlLabel, Qt::LeftButton);
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

  EXPECT_EQ(catcher.opened, urlLabel->Url());
  EXPECT_TRUE(urlLabel->Visited());
  const QColor after = urlLabel->palette().color(QPalette::WindowText);
  EXPECT_NE(after, before);
  // A purple shade is checked loosely: both red and blue above green.
  EXPECT_GT(after.red(), after.green());
  EXPECT_GT(after.blue(), after.green());
}

}  // namespace
}  // namespace vantrel::testing
