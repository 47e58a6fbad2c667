#include "app/dialogs.h"
#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/registers.h"
#include "app/startup.h"
#include "support/testmeet.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QRegularExpression>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace quilvarden;
using app::RegisterChoice;

// The main window: its menus, the registers it makes and opens, and the first start of an
// installed program.
class TestMainWindow : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_config; // XDG_CONFIG_HOME: the settings of these tests only
    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList m_messages;
    QList<QString> m_filters;                                // what each file dialog offered
    QString m_answerFile;                                    // what the file dialogs answer
    QMessageBox::StandardButton m_answer = QMessageBox::Yes; // to every question
    int m_welcomes = 0;
    RegisterChoice m_welcomeAnswer = RegisterChoice::Cancel;

    QString file(const char* name) const { return m_dir->filePath(QString::fromLatin1(name)); }

    std::unique_ptr<app::MainWindow> openOn(const QString& path)
    {
        auto window = std::make_unique<app::MainWindow>();
        const Outcome opened = window->open(path);
        return opened ? std::move(window) : nullptr;
    }

    QAction* action(const app::MainWindow& window, const QString& name)
    {
        return window.findChild<QAction*>(name);
    }

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        QApplication::setOrganizationName(QStringLiteral("Quilvarden"));
        QApplication::setApplicationName(QStringLiteral("quilvarden"));
    }

    void init()
    {
        QSettings().clear();
        m_dir = std::make_unique<QTemporaryDir>();
        m_messages.clear();
        m_filters.clear();
        m_answerFile.clear();
        m_welcomes = 0;
        m_answer = QMessageBox::Yes;
        app::MessageBox::setHandler([this](const app::MessageBox::Request& request) {
            m_messages << request.text;
            return request.icon == QMessageBox::Question ? m_answer : QMessageBox::Ok;
        });
        app::FileDialog::setHandler([this](const QString&, const QString& filters, QString*) {
            m_filters << filters;
            return m_answerFile;
        });
        app::WelcomeDialog::setHandler([this] {
            ++m_welcomes;
            return m_welcomeAnswer;
        });
        QVERIFY(testsupport::makeTestMeet(file("a.MDB")));
    }

    void cleanup()
    {
        app::MessageBox::setHandler({});
        app::FileDialog::setHandler({});
        app::WelcomeDialog::setHandler({});
        qunsetenv("QUILVARDEN_INSTALLED");
    }

    void menuActions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shortcut");
        const char* rows[][2] = {
            {"actionNovoDesdePrograma", "Ctrl+N"},
            {"actionNovoBaleiro", ""},
            {"actionNovoExemplo", ""},
            {"actionAbrir", "Ctrl+O"},
            {"actionAbrirServidor", ""},
            {"actionImportarPrograma", ""},
            {"actionSair", "Ctrl+Q"},
            {"actionIrAOrde", "Ctrl+L"},
            {"actionPuntuarDesdeResultados", ""},
            {"actionGardar", "Ctrl+S"},
            {"actionImprimir", "Ctrl+P"},
            {"actionPublicar", ""},
            {"actionGuia", "F1"},
            {"actionAcercaDe", ""},
            {"actionAcercaDeQt", ""},
        };
        for (const auto& row : rows)
            QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
    }

    void menuActions()
    {
        QFETCH(QString, name);
        QFETCH(QString, shortcut);
        const auto window = openOn(file("a.MDB"));
        QVERIFY(window);
        QAction* found = action(*window, name);
        QVERIFY(found);
        QVERIFY(found->isEnabled());
        QCOMPARE(found->shortcut().toString(QKeySequence::PortableText), shortcut);
    }

    // Each menu action asks the very file dialog its right-click twin asks.
    void menuActionIsItsTwin_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("twin");
        QTest::newRow("save standings") << "actionGardar"
                                        << "actionGardarClasificacions";
        QTest::newRow("score from results") << "actionPuntuarDesdeResultados"
                                            << "actionPuntuarResultados";
    }

    void menuActionIsItsTwin()
    {
        QFETCH(QString, menu);
        QFETCH(QString, twin);
        const auto window = openOn(file("a.MDB"));
        action(*window, menu)->trigger();
        window->form()->findChild<QAction*>(twin)->trigger();
        QCOMPARE(m_filters.size(), 2);
        QCOMPARE(m_filters[0], m_filters[1]);
    }

    void standingsSavedInFiveFormats()
    {
        const auto window = openOn(file("a.MDB"));
        action(*window, QStringLiteral("actionGardar"))->trigger();
        for (const char* offered : {"*.txt", "*.csv", "*.html", "*.pdf", "*.json"})
            QVERIFY2(m_filters.value(0).contains(QLatin1String(offered)), offered);
        m_answerFile = file("clasificacions.json");
        action(*window, QStringLiteral("actionGardar"))->trigger();
        QFile saved(m_answerFile);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().trimmed().startsWith('{'));
    }

    void openingAnotherRegisterSwapsTheWindow()
    {
        QVERIFY(testsupport::makeTestMeet(file("b.MDB")));
        {
            auto other = data::Database::open(file("b.MDB"));
            QVERIFY(other);
            QVERIFY((*other)->recordAward({QStringLiteral("01"), QStringLiteral("100FR"), QStringLiteral("F"),
                                           QStringLiteral("LUGO"), 19}));
        }
        const auto window = openOn(file("a.MDB"));
        QPointer<app::FrmIntroRes> first = window->form();
        m_answerFile = file("b.MDB");
        action(*window, QStringLiteral("actionAbrir"))->trigger();
        QVERIFY(first.isNull()); // gone, with its connection
        QCOMPARE(window->form()->registerPath(), file("b.MDB"));
        // "Actualizar Lista" reads the new register.
        QTest::mouseClick(window->form()->findChild<QWidget*>(QStringLiteral("btnRecargar")), Qt::LeftButton);
        QAbstractItemModel* list = window->form()->findChild<QListView*>(QStringLiteral("lista"))->model();
        QCOMPARE(list->rowCount(), 1);
        QVERIFY(list->index(0, 0).data().toString().contains(QStringLiteral("LUGO")));
        QCOMPARE(app::rememberedRegister(), file("b.MDB"));
    }

    void swappingClosesTheOldLiveServer()
    {
        QVERIFY(testsupport::makeTestMeet(file("b.MDB")));
        const auto window = openOn(file("a.MDB"));
        QTcpServer probe; // a free port
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        window->form()->setLiveListen(QHostAddress::LocalHost, port);
        action(*window, QStringLiteral("actionPublicar"))->trigger();
        const auto reached = [port] {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, port);
            return socket.waitForConnected(5000);
        };
        QVERIFY(reached());
        QVERIFY(window->open(file("b.MDB")));
        QVERIFY(!reached());
    }

    void importingTheProgrammeFillsTheClubs()
    {
        const auto window = openOn(file("a.MDB"));
        m_answerFile = QStringLiteral(QUILVARDEN_FIXTURES_DIR "/meet-entries.lef");
        action(*window, QStringLiteral("actionImportarPrograma"))->trigger();
        // The tool's summary; then 43 clubs of the file, the register's 4 among them kept.
        QVERIFY2(m_messages.value(0).contains(QStringLiteral("35 probas, 43 clubs participantes")),
                 qPrintable(m_messages.join(u'|')));
        QVERIFY(window->form()->findChild<QListWidget*>(QStringLiteral("club"))->count() >= 43);
    }

    // A programme without clubs would take the register's four away: asked first, as the
    // tool's --allow-empty.
    void importThatEmptiesIsAsked_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<int>("clubs");
        QTest::newRow("yes: brought in") << QMessageBox::Yes << 0;
        QTest::newRow("no: nothing changed") << QMessageBox::No << 4;
    }

    void importThatEmptiesIsAsked()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(int, clubs);
        QFile entries(QStringLiteral(QUILVARDEN_FIXTURES_DIR "/meet-entries.lef"));
        QVERIFY(entries.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(entries.readAll());
        text.remove(QRegularExpression(QStringLiteral("<CLUBS>.*</CLUBS>"),
                                       QRegularExpression::DotMatchesEverythingOption));
        m_answerFile = file("noclubs.lef");
        QFile cut(m_answerFile);
        QVERIFY(cut.open(QIODevice::WriteOnly) && cut.write(text.toUtf8()) > 0);
        cut.close();
        const auto window = openOn(file("a.MDB"));
        m_answer = answer;
        action(*window, QStringLiteral("actionImportarPrograma"))->trigger();
        QVERIFY2(m_messages.value(0).endsWith(QStringLiteral("Importar igualmente?")),
                 qPrintable(m_messages.join(u'|')));
        QCOMPARE(window->form()->findChild<QListWidget*>(QStringLiteral("club"))->count(), clubs);
    }

    void focusStartsInOrder()
    {
        const auto window = openOn(file("a.MDB"));
        window->showCentred();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("orde"));
        window->form()->findChild<QWidget*>(QStringLiteral("club"))->setFocus();
        action(*window, QStringLiteral("actionIrAOrde"))->trigger();
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("orde"));
    }

    void guideAndAbout()
    {
        const auto window = openOn(file("a.MDB"));
        action(*window, QStringLiteral("actionGuia"))->trigger();
        auto* browser = window->findChild<QTextBrowser*>();
        QVERIFY(browser);
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Puntuar as probas")));
        action(*window, QStringLiteral("actionAcercaDe"))->trigger();
        QVERIFY(m_messages.value(0).contains(QStringLiteral("Quilvarden " QUILVARDEN_VERSION)));
        QVERIFY(m_messages.value(0).contains(QStringLiteral("GPL-3.0 ou posterior")));
    }

    // The first start of an installed program, and the ones after it.
    void firstRun_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<RegisterChoice>("answer");
        QTest::addColumn<int>("welcomes");
        QTest::addColumn<QString>("opened");
        QTest::newRow("nothing remembered, the demo made")
            << "" << RegisterChoice::MakeDemo << 1 << "new.MDB";
        QTest::newRow("nothing remembered, cancelled") << "" << RegisterChoice::Cancel << 1 << "";
        QTest::newRow("the one used last") << "a.MDB" << RegisterChoice::Cancel << 0 << "a.MDB";
        QTest::newRow("the one used last is gone") << "gone.MDB" << RegisterChoice::Cancel << 1 << "";
    }

    void firstRun()
    {
        QFETCH(QString, remembered);
        QFETCH(RegisterChoice, answer);
        QFETCH(int, welcomes);
        QFETCH(QString, opened);
        qputenv("QUILVARDEN_INSTALLED", "1");
        if (!remembered.isEmpty())
            app::rememberRegister(m_dir->filePath(remembered));
        m_welcomeAnswer = answer;
        m_answerFile = file("new.MDB");
        std::unique_ptr<app::MainWindow> window;
        const int status = app::startUp({QStringLiteral("quilvarden")}, window);
        QCOMPARE(m_welcomes, welcomes);
        QCOMPARE(QFile::exists(file("new.MDB")), opened == u"new.MDB");
        if (opened.isEmpty()) {
            QCOMPARE(status, 0);
            QVERIFY(!window);
            return;
        }
        QCOMPARE(status, app::KeepRunning);
        QCOMPARE(window->form()->registerPath(), m_dir->filePath(opened));
        QCOMPARE(app::rememberedRegister(), m_dir->filePath(opened));
    }

    void serverPasswordNeverRemembered_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("remembered");
        QTest::newRow("user:password@") << "postgresql://juez:segredo@piscina/trofeo"
                                        << "postgresql://juez@piscina/trofeo";
        QTest::newRow("password= parameter") << "postgresql://juez@piscina/trofeo?password=segredo"
                                             << "postgresql://juez@piscina/trofeo";
        QTest::newRow("password= among parameters")
            << "postgresql://juez@piscina/trofeo?sslmode=require&password=segredo&connect_timeout=5"
            << "postgresql://juez@piscina/trofeo?sslmode=require&connect_timeout=5";
        QTest::newRow("no password") << "postgres://juez@piscina:5433/trofeo"
                                     << "postgres://juez@piscina:5433/trofeo";
    }

    void serverPasswordNeverRemembered()
    {
        QFETCH(QString, uri);
        QFETCH(QString, remembered);
        app::rememberRegister(uri);
        QCOMPARE(app::rememberedRegister(), remembered);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
