// Ending the program: the process itself must end, with status 0, as soon as
// the user asks, whatever the fields hold.
#include <QProcess>
#include <QTest>

class ExitTest : public QObject {
  Q_OBJECT

 private slots:
  void EndsWithStatusZero_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("Command2 clicked") << "command2-mouse";
    QTest::newRow("Command2 by space bar") << "command2-space";
    QTest::newRow("Command2 by Return") << "command2-return";
    QTest::newRow("Command2 by keypad Enter") << "command2-keypad-enter";
    QTest::newRow("window manager's close request") << "window-manager-close";
  }

  void EndsWithStatusZero() {
    QFETCH(QString, action);
    QProcess program;
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.start(QStringLiteral(COIL_EXIT_PROBE), {action});
    QVERIFY(program.waitForStarted());
    // Only a guard against a program that never ends, not a speed check.
    const bool ended = program.waitForFinished(30000);
    if (!ended) program.kill();
    const QString said = QString::fromUtf8(program.readAllStandardOutput());
    QVERIFY2(ended, qPrintable("still running; said: " + said));
    QCOMPARE(said, QStringLiteral("acting\nevent loop ended\n"));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
  }

  // The id under which the desktop finds the program's desktop entry and
  // icon: the one the build installs them under.
  void AnnouncesTheApplicationId() {
    QProcess program;
    program.start(QStringLiteral(COIL_EXIT_PROBE), {"say-app-id"});
    QVERIFY(program.waitForStarted());
    const bool ended = program.waitForFinished(30000);
    if (!ended) program.kill();
    QVERIFY(ended);
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()),
             QStringLiteral(COIL_APP_ID "\nevent loop ended\n"));
  }
};

QTEST_GUILESS_MAIN(ExitTest)
#include "exit_test.moc"
