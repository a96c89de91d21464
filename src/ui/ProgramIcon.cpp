#include "ui/ProgramIcon.h"

#include <QFile>
#include <QImageReader>

namespace vlq::ui {

QPixmap programPicture(int size) {
  QFile file(QStringLiteral(":/icons/hicolor/%1x%1/apps/velquor.png").arg(size));
  if (!file.open(QIODevice::ReadOnly)) return {};
  // The format named and guessing off: Qt's own PNG reader, without probing
  // (and so loading) every image plugin at start-up.
  QImageReader reader(&file, "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

QIcon programIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64}) icon.addPixmap(programPicture(size));
  return icon;
}

}  // namespace vlq::ui
