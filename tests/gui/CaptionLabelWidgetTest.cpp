// A caption label: rotated caption, colours, accessible name and its signals.

#include <QSignalSpy>
#include <QTest>

#include "app/Workbench.h"
#include "ui/CaptionLabelWidget.h"

using vlq::ui::CaptionLabelWidget;

namespace {

// Bounding box of the pixels that differ from the colour at (0, 0).
QRect InkBox(const QImage& image) {
  // The top-left pixel is taken as the background, so the box grows over every pixel of any other
  // colour, text and borders alike; an image all of one colour leaves the box a null QRect.
  const QColor paper = image.pixelColor(0, 0);
  QRect box;
  // Each pixel is read once, so the cost grows with the image's area: for the 53 by 119 label used
  // below that is 6307 reads per call.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != paper) box |= QRect(x, y, 1, 1);
  // A null QRect comes back when no pixel differs from the corner, which the caller catches with
  // isEmpty().
  return box;
}

}  // namespace

// QTest runs each private slot below as its own test case, each with a label of its own made on
// the stack.
class CaptionLabelWidgetTest : public QObject {
  Q_OBJECT

 private slots:
  void accessibleNameFollowsCaption() {
    // The number given at construction is only read back here; the caption and accessible name are
    // set separately.
    CaptionLabelWidget label(26);
    QCOMPARE(label.number(), 26);
    label.setCaption("Improvement ratio");
    QCOMPARE(label.accessibleName(), QString("Improvement ratio"));
    label.setCaption("改进率");
    QCOMPARE(label.accessibleName(), QString("改进率"));
    // QString equality compares contents, so the empty caption's name must equal the null QString.
    label.setCaption("");
    QCOMPARE(label.accessibleName(), QString());
  }

  void captionReadsBottomToTopWithinTheLabel() {
    CaptionLabelWidget label(26);
    // The size is tall and narrow, so a caption turned to run along the height has room for its
    // wrapped lines.
    label.resize(53, 119);
    label.setFontFace("Arial");
    label.setCaption("Improvement ratio");
    // grab() renders the widget into a pixmap without showing it, so this test needs no window on
    // screen.
    const QImage image = label.grab().toImage();

    const QRect ink = InkBox(image);
    QVERIFY(!ink.isEmpty());
    // Rotated lines run along the height; the wrapped caption is not clipped.
    QVERIFY2(ink.height() > 2 * ink.width(), qPrintable(QString("ink %1x%2").arg(ink.width()).arg(ink.height())));
    // The strict bounds leave at least one background pixel on every side, so no line of the
    // caption touches the edge.
    QVERIFY(ink.top() > 0 && ink.bottom() < image.height() - 1);
    QVERIFY(ink.left() > 0 && ink.right() < image.width() - 1);
    // Centred: the margins left and right differ by little.
    QVERIFY(qAbs(ink.left() - (image.width() - 1 - ink.right())) <= 3);
    QVERIFY(qAbs(ink.top() - (image.height() - 1 - ink.bottom())) <= 3);
  }

  void showsTheWorkbenchLabel() {
    CaptionLabelWidget label(4);
    label.resize(53, 119);
    vlq::CaptionLabel model("Weight");
    // Colours are 0xRRGGBB integers; the text colour comes back as white and the background as the
    // pixel read at (1, 1).
    model.textColour = 0xFFFFFF;
    model.background = 0x0088FF;
    label.showLabel(model);
    QCOMPARE(label.caption(), QString("Weight"));
    QCOMPARE(label.textColour(), QColor(Qt::white));
    QImage image = label.grab().toImage();
    // (1, 1) is just inside the label, off its outermost row and column, so it shows the plain
    // background.
    QCOMPARE(image.pixelColor(1, 1), QColor(0x00, 0x88, 0xFF));

    // The pair highlight: outer light grey, navy in the middle.
    model.gradient = 0x000080;
    label.showLabel(model);
    image = label.grab().toImage();
    // Column 0 is the outer edge of the gradient; the checks only bound each channel, leaving room
    // for blending.
    const QColor edge = image.pixelColor(0, 1);
    QVERIFY(edge.red() > 0xD8 && edge.green() > 0xD8 && edge.blue() > 0xD8);
    // The centre column is the gradient's middle, where the navy set in `gradient` should show.
    const QColor middle = image.pixelColor(image.width() / 2, 1);
    QVERIFY(middle.blue() > 100 && middle.red() < 20 && middle.green() < 20);

    // Clearing the optional gradient and showing the model again must drop the middle colour, so
    // gradientMiddle() is false.
    model.gradient.reset();
    label.showLabel(model);
    QVERIFY(!label.gradientMiddle());
  }

  void pressesCarryTheLabelNumber() {
    CaptionLabelWidget label(23);
    label.resize(53, 119);
    // Mouse events need an exposed window, hence show() and the wait before any signal is spied
    // on.
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QSignalSpy left(&label, &CaptionLabelWidget::leftPressed);
    QSignalSpy doubled(&label, &CaptionLabelWidget::doubleClicked);
    QSignalSpy right(&label, &CaptionLabelWidget::rightPressed);
    QSignalSpy moved(&label, &CaptionLabelWidget::mouseMoved);
    const QPoint at(20, 30);

    // A widget sees press, release, then the double click in place of the second press.
    QTest::mouseClick(&label, Qt::LeftButton, {}, at);
    QTest::mouseDClick(&label, Qt::LeftButton, {}, at);
    QCOMPARE(left.count(), 1);
    // The one argument of each signal is the number given at construction, 23.
    QCOMPARE(left.last(), QVariantList({23}));
    QCOMPARE(doubled.count(), 1);
    QCOMPARE(doubled.last(), QVariantList({23}));

    // Only a press is sent: the right signal fires on the press itself.
    QTest::mousePress(&label, Qt::RightButton, {}, at);
    QCOMPARE(right.count(), 1);
    QCOMPARE(right.last()[0].toInt(), 23);
    // The second argument is in screen coordinates: the local point (20, 30) mapped through
    // mapToGlobal().
    QCOMPARE(right.last()[1].toPoint(), label.mapToGlobal(at));

    QTest::mouseMove(&label, QPoint(25, 60));
    // With mouse tracking on, a move with no button held still reaches the widget and emits
    // mouseMoved.
    QVERIFY(label.hasMouseTracking());
    QVERIFY(!moved.isEmpty());
    QCOMPARE(moved.last(), QVariantList({23}));
  }
};

// QTEST_MAIN makes the main function that builds the application object and runs every private
// slot.
QTEST_MAIN(CaptionLabelWidgetTest)
#include "CaptionLabelWidgetTest.moc"
