/*
 * These tests exercise the chart widget on its own, without a main window. They check the
 * accessible texts it derives from the chart data, the mouse signals it emits, and how it draws in
 * the small and the enlarged view. Sample supplies a four-point chart. Render switches the view,
 * sets the font sizes, resizes the widget and grabs it as an image. DistinctColours counts the
 * unique pixel values in that image, so that a drawn picture can be told apart from a blank one.
 */
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <limits>
#include <set>

#include "ui/EvaluationChart.h"

using vlq::ui::EvaluationChart;

namespace {

vlq::Chart Sample() {
  return {"Customer satisfaction", {{{"A Corp", 0.6}, {"B Inc", 0.8}, {"Us", 0.4}, {"Customer targets", 0.8}}}};
}

// Each pixel is visited once, and the set keeps only distinct values. More than 10 is taken as
// evidence that something beyond a plain background was drawn.
int DistinctColours(const QImage& image) {
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  return static_cast<int>(colours.size());
}

QImage Render(EvaluationChart& chart, QSize size, bool enlarged) {
  chart.setEnlarged(enlarged);
  // The enlarged view uses font sizes 13 and 11 against 8 and 7. grab() paints the widget even
  // though it is never shown.
  chart.setFonts(QStringLiteral("Arial"), enlarged ? 13 : 8, enlarged ? 11 : 7);
  chart.resize(size);
  return chart.grab().toImage();
}

}  // namespace

class EvaluationChartTest : public QObject {
  Q_OBJECT

 private slots:
  // The texts follow the latest chart, also when a later one has empty names.
  void accessibleTextsFollowTheChart() {
    // The second case has a title outside ASCII and empty point names. The description must still
    // list ": value" for each empty name and must fully replace the texts from the first chart.
    const struct {
      vlq::Chart chart;
      QString name;
      QString description;
    } cases[] = {
        {Sample(), "Customer satisfaction", "A Corp: 0.6; B Inc: 0.8; Us: 0.4; Customer targets: 0.8"},
        {{"技术评估", {{{"", 0}, {"", 0}, {"", 0}, {"改进目标", 0.125}}}},
         "技术评估",
         ": 0; : 0; : 0; 改进目标: 0.125"},
    };
    EvaluationChart chart;
    for (const auto& c : cases) {
      chart.setChart(c.chart);
      QCOMPARE(chart.accessibleName(), c.name);
      QCOMPARE(chart.accessibleDescription(), c.description);
    }
  }

  void mouseSignals() {
    EvaluationChart chart;
    chart.resize(500, 80);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QSignalSpy doubleClicked(&chart, &EvaluationChart::doubleClicked);
    QSignalSpy rightReleased(&chart, &EvaluationChart::rightButtonReleased);
    QSignalSpy moved(&chart, &EvaluationChart::mouseMoved);

    // A double click must count once as doubleClicked and never as rightButtonReleased. A left
    // click adds to neither signal, and a right click adds exactly one release.
    QTest::mouseDClick(&chart, Qt::LeftButton, {}, QPoint(100, 40));
    QCOMPARE(doubleClicked.count(), 1);
    QCOMPARE(rightReleased.count(), 0);

    QTest::mouseClick(&chart, Qt::LeftButton, {}, QPoint(100, 40));
    QCOMPARE(rightReleased.count(), 0);
    QTest::mouseClick(&chart, Qt::RightButton, {}, QPoint(100, 40));
    QCOMPARE(rightReleased.count(), 1);
    QCOMPARE(doubleClicked.count(), 1);

    // No button held: hovering alone must be reported.
    QTest::mouseMove(&chart, QPoint(200, 30));
    // Two moves are sent, and at least one mouseMoved signal is required without any button held.
    QTest::mouseMove(&chart, QPoint(220, 35));
    QVERIFY(moved.count() >= 1);
  }

  // Both views draw something, and the enlarged one looks different.
  void rendersBothViews() {
    EvaluationChart chart;
    chart.setChart(Sample());
    const QImage small = Render(chart, {500, 80}, false);
    const QImage big = Render(chart, {1300, 208}, true);
    QVERIFY(DistinctColours(small) > 10);
    QVERIFY(DistinctColours(big) > 10);
    // The corner pixel tells the views apart: the small view has a white background and the
    // enlarged view a grey one.
    QCOMPARE(small.pixel(3, 3), qRgb(0xFF, 0xFF, 0xFF));
    QCOMPARE(big.pixel(3, 3), qRgb(0xC0, 0xC0, 0xC0));
    // Rendering small again must equal the first image pixel for pixel, so nothing from the
    // enlarged view carries over.
    QCOMPARE(Render(chart, {500, 80}, false), small);  // back to small looks as before

    vlq::Chart changed = Sample();
    // Changing only the third point's value from 0.4 to 0.9 must change the picture.
    changed.points[2].value = 0.9;
    chart.setChart(changed);
    QVERIFY(Render(chart, {500, 80}, false) != small);

    if (qEnvironmentVariableIsSet("VLQ_CHART_PNG")) {
      small.save(QStringLiteral("/tmp/chart_small.png"));
      big.save(QStringLiteral("/tmp/chart_big.png"));
    }
  }

  // Values far outside 0..1, and values that are not numbers, still give a picture.
  void oddValuesDrawSanely() {
    // The cases cover all zeros, values far outside 0..1, the extremes of double, infinity and
    // NaN. Each must still draw more than 10 colours in both views.
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const vlq::Chart charts[] = {
        {"", {{{"", 0}, {"", 0}, {"", 0}, {"", 0}}}},
        {"big", {{{"a", 250}, {"b", -3}, {"c", 1e-9}, {"d", 7}}}},
        {"extreme", {{{"a", 1e308}, {"b", -1e308}, {"c", kInf}, {"d", std::nan("")}}}},
    };
    for (const auto& data : charts) {
      EvaluationChart chart;
      chart.setChart(data);
      for (bool enlarged : {false, true}) {
        const QImage image = Render(chart, enlarged ? QSize(1300, 208) : QSize(500, 80), enlarged);
        QVERIFY2(DistinctColours(image) > 10, data.title.c_str());
      }
      // Too small to hold a plot: must not crash.
      Render(chart, {20, 10}, false);
    }
  }
};

QTEST_MAIN(EvaluationChartTest)
#include "EvaluationChartTest.moc"
