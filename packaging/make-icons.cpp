// Draws the program's icon (its SVG artwork) as PNG files in the sizes
// desktops look for: make-icons ICON.svg OUTPUT-FOLDER SIZE... writes
// OUTPUT-FOLDER/SIZExSIZE/apps/vimbel.png.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Exit status 2 marks a usage error and 1 an unreadable icon or an unwritable folder.
int main(int argc, char** argv) {
  // QGuiApplication needs a platform plugin; the offscreen one lets the tool run where no display
  // is available.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  if (arguments.size() < 4) {
    std::fprintf(stderr, "usage: make-icons ICON.svg OUTPUT-FOLDER SIZE...\n");
    return 2;
  }
  QSvgRenderer renderer(arguments[1]);
  if (!renderer.isValid()) {
    std::fprintf(stderr, "make-icons: cannot read %s\n", qPrintable(arguments[1]));
    return 1;
  }
  for (const QString& sizeText : arguments.mid(3)) {
    const int size = sizeText.toInt();
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are undefined, so it is cleared to transparent before the SVG is
    // painted over it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    // The painter is ended before saving, so that all painting is finished in the image.
    painter.end();
    // With OUTPUT-FOLDER out and size 48 this gives out/48x48/apps; both %2 take the size.
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(arguments[2]).arg(size);
    if (!QDir().mkpath(folder) || !image.save(folder + QStringLiteral("/vimbel.png"))) {
      std::fprintf(stderr, "make-icons: cannot write in %s\n", qPrintable(folder));
      return 1;
    }
  }
  return 0;
}
