#include "ui/WindowTheme.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionViewItem>
#include <algorithm>

#include "ui/Fonts.h"
#include "ui/ToolbarIcons.h"

namespace vlq::ui {

namespace {

class ProgramStyle : public QProxyStyle {
 public:
  ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
  QIcon standardIcon(StandardPixmap picture, const QStyleOption* option, const QWidget* widget) const override {
    if (picture == SP_ToolBarHorizontalExtensionButton || picture == SP_ToolBarVerticalExtensionButton)
      return overflowIcon();
    return QProxyStyle::standardIcon(picture, option, widget);
  }
  // An item view asks for the ground of every cell it paints: what the common
  // style draws, without the colours the Fusion style works out first at each
  // call (the sheet's first frame asked 4,000 times).
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element != PE_PanelItemViewRow) return QProxyStyle::drawPrimitive(element, option, painter, widget);
    const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
    if (!item) return;
    const bool enabled = widget ? widget->isEnabled() : (item->state & State_Enabled);
    const QPalette::ColorGroup group = !enabled                       ? QPalette::Disabled
                                       : (item->state & State_Active) ? QPalette::Normal
                                                                      : QPalette::Inactive;
    if ((item->state & State_Selected) && styleHint(SH_ItemView_ShowDecorationSelected, option, widget)) {
      painter->fillRect(item->rect, item->palette.brush(group, QPalette::Highlight));
    } else if (item->features & QStyleOptionViewItem::Alternate) {
      painter->fillRect(item->rect, item->palette.brush(group, QPalette::AlternateBase));
    }
  }
};

struct Scheme {
  QColor window;      // window and panel ground
  QColor button;      // buttons, menu bar
  QColor highlight;   // selections, checked items
  QColor menuGround;  // drop-down menus
  QColor menuBorder;
  QColor menuSelection;  // ground of the chosen item, dark enough for white text
};

Scheme schemeOf(Theme theme) {
  switch (theme) {
    case Theme::Blue:
      return {QColor(0xE8, 0xF1, 0xFB), QColor(0xD6, 0xE6, 0xF8), QColor(0x00, 0x88, 0xFF),
              QColor(0xF5, 0xF9, 0xFE), QColor(0x6A, 0xA6, 0xE0), QColor(0x00, 0x6C, 0xC8)};
    case Theme::Green:
      return {QColor(0xEE, 0xF6, 0xE4), QColor(0xDD, 0xEE, 0xC8), QColor(0x5F, 0xA8, 0x00),
              QColor(0xF7, 0xFB, 0xF1), QColor(0x8C, 0xC0, 0x4A), QColor(0x44, 0x7A, 0x00)};
    case Theme::Grey:
    case Theme::None:
      break;
  }
  return {QColor(0xEF, 0xEF, 0xEF), QColor(0xE2, 0xE2, 0xE2), QColor(0x80, 0x80, 0x80),
          QColor(0xFA, 0xFA, 0xFA), QColor(0xA0, 0xA0, 0xA0), QColor(0x66, 0x66, 0x66)};
}

constexpr int kItemPadding = 3;  // above and below a caption

// The menu styles: flat bars with a tinted hover in the theme's colours; the
// item padding comes from keepMenuBarHeight().
QString menuStyle(Theme theme, int paddingTop, int paddingBottom) {
  const QString items = QStringLiteral("QMenuBar::item { padding: %1px 9px %2px 9px; background: transparent; }")
                            .arg(paddingTop)
                            .arg(paddingBottom);
  if (theme == Theme::None) return items;
  const Scheme s = schemeOf(theme);
  return QStringLiteral(
             // The text colours are given with the grounds: a bar polished under a
             // dark desktop would keep that desktop's white text on them.
             "QMenuBar { background: %1; color: black; border-bottom: 1px solid %4; }"
             "QMenuBar::item:selected { background: %2; color: white; }"
             "QMenu { background: %3; color: black; border: 1px solid %4; padding: 2px; }"
             "QMenu::item { padding: 4px 24px 4px 24px; }"
             "QMenu::item:selected { background: %2; color: white; }"
             "QMenu::item:disabled { color: #9a9a9a; }"
             "QMenu::separator { height: 1px; background: %4; margin: 3px 6px; }")
             .arg(s.button.name(), s.menuSelection.name(), s.menuGround.name(), s.menuBorder.name()) +
         items;
}

}  // namespace

void keepMenuBarHeight(QMenuBar& menuBar, Theme theme) {
  // The style sheet gives the bar a font of its own, without the text glyphs.
  if (const QFont font = withTextGlyphs(menuBar.font()); font != menuBar.font()) menuBar.setFont(font);
  // The bar's own face alone gives the line height; measuring the captions
  // themselves loads only the faces they are drawn with anyway.
  const QFontMetrics metrics = menuBar.fontMetrics();
  int tallest = metrics.height();
  for (const QAction* action : menuBar.actions()) {
    if (action->isVisible() && !action->text().isEmpty())
      tallest = std::max(tallest, metrics.size(Qt::TextShowMnemonic, action->text()).height());
  }
  const int surplus = tallest - metrics.height();
  const int top = std::max(0, kItemPadding - surplus / 2);
  const int bottom = std::max(0, kItemPadding - (surplus - surplus / 2));
  const QString style = menuStyle(theme, top, bottom);
  if (menuBar.styleSheet() != style) menuBar.setStyleSheet(style);
}

void installProgramStyle() {
  if (!dynamic_cast<ProgramStyle*>(QApplication::style())) QApplication::setStyle(new ProgramStyle);
}

void applyWindowTheme(Theme theme, QMenuBar* menuBar) {
  if (theme == Theme::None) return;
  installProgramStyle();
  const Scheme s = schemeOf(theme);
  // Every colour is set, not only those the scheme changes: a role left
  // unset would come from the desktop's palette, whose white text on a dark
  // desktop would vanish on the theme's light grounds.
  const QPalette standard = QApplication::style()->standardPalette();
  QPalette palette;
  for (int group = 0; group < QPalette::NColorGroups; ++group) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto g = static_cast<QPalette::ColorGroup>(group);
      const auto r = static_cast<QPalette::ColorRole>(role);
      palette.setColor(g, r, standard.color(g, r));
    }
  }
  palette.setColor(QPalette::Window, s.window);
  palette.setColor(QPalette::Button, s.button);
  palette.setColor(QPalette::Highlight, s.highlight);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::AlternateBase, s.menuGround);
  palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
  palette.setColor(QPalette::ToolTipText, Qt::black);
  QApplication::setPalette(palette);
  if (menuBar) keepMenuBarHeight(*menuBar, theme);
}

}  // namespace vlq::ui
