// What Qt alone needs to put eleven widgets on the screen: the same kinds of
// controls at the same places as the calculator's window, with no colours,
// font, handlers or calculation. bench/startup.sh times this program next to
// the calculator, so the difference is what the calculator adds at start.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace {

// Places in twips from the client area's top-left; 15 twips to a pixel.
QRect FromTwips(int left, int top, int width, int height) {
  return QRect(left / 15, top / 15, width / 15, height / 15);
}

template <typename Widget>
void Place(QWidget* parent, const QString& text, QRect rect) {
  auto* widget = new Widget(text, parent);
  widget->setGeometry(rect);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Qt baseline: eleven widgets"));
  window.setGeometry(QRect(QPoint(420 / 15, 780 / 15), QSize(492, 125)));

  Place<QLabel>(&window, QStringLiteral("Label1"),
                FromTwips(120, 0, 2520, 240));
  Place<QLineEdit>(&window, QString(), FromTwips(120, 240, 2535, 285));
  Place<QLabel>(&window, QStringLiteral("Label2"),
                FromTwips(120, 600, 2640, 240));
  Place<QLineEdit>(&window, QString(), FromTwips(120, 840, 2535, 285));
  Place<QLabel>(&window, QStringLiteral("Label3"),
                FromTwips(2880, 0, 1440, 240));
  Place<QRadioButton>(&window, QStringLiteral("Option1"),
                      FromTwips(2880, 240, 2535, 195));
  Place<QRadioButton>(&window, QStringLiteral("Option2"),
                      FromTwips(2880, 600, 2535, 195));
  Place<QLabel>(&window, QString(), FromTwips(2880, 960, 2640, 480));
  Place<QLineEdit>(&window, QString(), FromTwips(2880, 1440, 2655, 285));
  Place<QPushButton>(&window, QStringLiteral("Command1"),
                     FromTwips(5760, 240, 1440, 480));
  Place<QPushButton>(&window, QStringLiteral("Command2"),
                     FromTwips(5760, 840, 1440, 480));

  window.show();
  return app.exec();
}
