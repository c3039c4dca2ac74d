#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Vantrel v1.0.1.3"));
  window.show();
  return QApplication::exec();
}
