#include "data/database.h"
#include "data/postgres.h"
#include "support/pgserver.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTest>

using namespace quilvarden;
using namespace Qt::StringLiterals;

// A server's URI read once, by libpq's own parser: what a message shows of it, what the
// connection is given, what is refused; and a server that asks for a password refusing a
// login with an error of its own.
class TestServerUri : public QObject {
    Q_OBJECT

private:
    static constexpr const char* Password = "s3c@ret/Pw";
    testsupport::PgServer m_server;
    QString m_database;

    // The URI of the test register with this user and password (user:password, or user).
    QString uriAs(const QString& userInfo) const
    {
        QString uri = m_server.uri(m_database);
        const QString given = QStringLiteral("quilvarden:") +
                              QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(Password)));
        return uri.replace(given, userInfo);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Only the URIs' passwords count: none from the environment or ~/.pgpass.
        qunsetenv("PGPASSWORD");
        qputenv("PGPASSFILE", "/nonexistent/pgpass");
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        m_server.listenOn(probe.serverPort());
        probe.close();
        m_server.requirePassword(QString::fromLatin1(Password));
        const QString why = m_server.start();
        QVERIFY2(why.isEmpty(), qPrintable(why));
        m_database = m_server.newDatabase();
        const Outcome created = data::Database::create(m_server.uri(m_database));
        QVERIFY2(created, qPrintable(created ? QString() : created.failure().message()));
    }

    void shownWithoutPassword_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char* name, const char* given, const char* shown) {
            QTest::newRow(name) << QString::fromUtf8(given) << QString::fromUtf8(shown);
        };
        row("no password", "postgresql://juez@servidor/trofeo", "postgresql://juez@servidor/trofeo");
        row("password with the user", "postgresql://juez:s3cret@servidor:5433/trofeo",
            "postgresql://juez:***@servidor:5433/trofeo");
        row("an @ of the password encoded", "postgresql://juez:s3c%40retPw@servidor/trofeo",
            "postgresql://juez:***@servidor/trofeo");
        row("password as a parameter", "postgresql://juez@servidor/trofeo?sslmode=require&password=s3cret",
            "postgresql://juez@servidor/trofeo?sslmode=require&password=***");
        row("the parameter's name encoded", "postgresql://juez@servidor/trofeo?pass%77ord=s3cret",
            "postgresql://juez@servidor/trofeo?pass%77ord=***");
        row("given twice", "postgresql://juez:vello@servidor/trofeo?password=s3cret",
            "postgresql://juez:***@servidor/trofeo?password=***");
        row("several hosts", "postgresql://juez:s3cret@piscina1:5432,piscina2:5433/trofeo",
            "postgresql://juez:***@piscina1:5432,piscina2:5433/trofeo");
        row("socket folder", "postgresql://juez:s3cret@%2Ftmp%2Fsock/trofeo",
            "postgresql://juez:***@%2Ftmp%2Fsock/trofeo");
        row("host and password as parameters", "postgresql:///trofeo?host=%2Ftmp%2Fsock&password=s3cret",
            "postgresql:///trofeo?host=%2Ftmp%2Fsock&password=***");
        row("the key's password", "postgres://juez@[::1]:5432/trofeo?sslpassword=chave",
            "postgres://juez@[::1]:5432/trofeo?sslpassword=***");
        row("an empty password is nothing to hide", "postgresql://juez:@servidor/trofeo",
            "postgresql://juez:@servidor/trofeo");
        row("the word password elsewhere",
            "postgresql://password@servidor/password?application_name=password",
            "postgresql://password@servidor/password?application_name=password");
        row("a file", "/srv/piscina/quilvarden.MDB", "/srv/piscina/quilvarden.MDB");
    }

    void shownWithoutPassword()
    {
        QFETCH(QString, given);
        QFETCH(QString, shown);
        const data::Location location = data::locate(given);
        QCOMPARE(location.shown(), shown);
        QCOMPARE(location.server.problem, QString());
    }

    void refusedWithoutPassword_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("said");
        const auto row = [](const char* name, const char* given, const char* shown, const char* said) {
            QTest::newRow(name) << QString::fromUtf8(given) << QString::fromUtf8(shown)
                                << QString::fromUtf8(said);
        };
        row("an @ of the password not encoded", "postgresql://juez:s3c@retPw@servidor/trofeo",
            "postgresql://***@servidor/trofeo", "%40");
        row("a / of the password not encoded", "postgresql://juez:s3c/retPw@servidor/trofeo",
            "postgresql://***@servidor/trofeo", "%2F");
        row("an @ of a parameter before any /", "postgresql://servidor?password=s3c@retPw",
            "postgresql://***", "%40");
        row("a bad encoding in the password", "postgresql://juez:s3c%zzretPw@servidor/trofeo",
            "postgresql://***@servidor/trofeo", "percent-encoded token: \"***\"");
        row("an unclosed IPv6 address", "postgresql://juez:s3cretPw@[::1/trofeo",
            "postgresql://***@[::1/trofeo", "\"postgresql://***@[::1/trofeo\"");
        row("a parameter libpq does not know", "postgresql://juez:s3cretPw@servidor/trofeo?frobnicate=1",
            "postgresql://***@servidor/trofeo?frobnicate=***", "frobnicate");
        row("an & of the password not encoded", "postgresql://servidor/trofeo?password=s3c&retPw",
            "postgresql://servidor/trofeo?password=***&***", "\"***\"");
    }

    void refusedWithoutPassword()
    {
        QFETCH(QString, given);
        QFETCH(QString, shown);
        QFETCH(QString, said);
        const data::Location location = data::locate(given);
        QCOMPARE(location.shown(), shown);
        QVERIFY2(location.server.problem.contains(said), qPrintable(location.server.problem));
        const Result<std::unique_ptr<data::Database>> opened = data::Database::open(given);
        QVERIFY(!opened);
        QCOMPARE(opened.failure().number, int(Failure::InvalidArgument));
        for (const QString& told : {location.shown(), opened.failure().message()})
            QVERIFY2(!told.contains(QStringLiteral("s3c")) && !told.contains(QStringLiteral("retPw")),
                     qPrintable(told));
    }

    void connectionGivenWhatLibpqRead_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QStringList>("parts"); // host, port, user, password, database
        QTest::addColumn<QStringList>("options");
        QTest::newRow("parts") << QStringLiteral("postgresql://juez:s3cret@servidor:5433/trofeo")
                               << QStringList{u"servidor"_s, u"5433"_s, u"juez"_s, u"s3cret"_s, u"trofeo"_s}
                               << QStringList();
        QTest::newRow("percent-encoded")
            << QStringLiteral("postgresql://ju%40ez:s3c%40ret@%2Ftmp%2Fsock/tro%20feo")
            << QStringList{u"/tmp/sock"_s, u"-1"_s, u"ju@ez"_s, u"s3c@ret"_s, u"tro feo"_s} << QStringList();
        QTest::newRow("parameters over the parts")
            << QStringLiteral(
                   "postgresql://juez@servidor/trofeo?host=outro&port=6000&user=xuiz&pass%77ord=s3cret&"
                   "dbname=liga")
            << QStringList{u"outro"_s, u"6000"_s, u"xuiz"_s, u"s3cret"_s, u"liga"_s} << QStringList();
        QTest::newRow("several hosts and ports")
            << QStringLiteral("postgresql://juez@piscina1:5432,piscina2:5433/trofeo")
            << QStringList{u"piscina1,piscina2"_s, u"-1"_s, u"juez"_s, QString(), u"trofeo"_s}
            << QStringList{u"port='5432,5433'"_s};
        QTest::newRow("IPv6 address")
            << QStringLiteral("postgres://[::1]:5432/trofeo")
            << QStringList{u"::1"_s, u"5432"_s, QString(), QString(), u"trofeo"_s} << QStringList();
        QTest::newRow("further options")
            << QStringLiteral(
                   "postgresql://juez@servidor/trofeo?sslmode=require&application_name=O%27Grove%201")
            << QStringList{u"servidor"_s, u"-1"_s, u"juez"_s, QString(), u"trofeo"_s}
            << QStringList{u"application_name='O\\'Grove 1'"_s, u"sslmode='require'"_s};
    }

    void connectionGivenWhatLibpqRead()
    {
        QFETCH(QString, given);
        QFETCH(QStringList, parts);
        QFETCH(QStringList, options);
        {
            QSqlDatabase db = data::addConnection(given, QStringLiteral("parts"));
            QCOMPARE((QStringList{db.hostName(), QString::number(db.port()), db.userName(), db.password(),
                                  db.databaseName()}),
                     parts);
            QStringList written = db.connectOptions().split(u';', Qt::SkipEmptyParts);
            written.sort();
            QCOMPARE(written, options);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("parts"));
    }

    void serverSettingsOfBothKept()
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("settings"));
            data::postgres::connectTo(
                db,
                data::locate(QStringLiteral("postgresql://servidor/trofeo?options=-c%20search_path%3Dliga&"
                                            "connect_timeout=30"))
                    .server,
                {{QStringLiteral("connect_timeout"), QStringLiteral("5")},
                 {QStringLiteral("options"), QStringLiteral("-c default_transaction_read_only=on")}});
            QCOMPARE(db.connectOptions(),
                     QStringLiteral("connect_timeout='30';options='-c "
                                    "default_transaction_read_only=on -c search_path=liga'"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("settings"));
    }

    void reachesTheHostThatAnswers_data()
    {
        QTest::addColumn<QString>("given");
        QTcpServer probe; // a port of 127.0.0.1 where nothing listens
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 nobody = probe.serverPort();
        probe.close();
        QTest::newRow("the first of several hosts away")
            << m_server.uri(m_database, m_server.port())
                   .replace(QStringLiteral("@127.0.0.1:"),
                            QStringLiteral("@127.0.0.1:%1,127.0.0.1:").arg(nobody));
        QTest::newRow("password as a parameter")
            << uriAs(QStringLiteral("quilvarden")) + QStringLiteral("?password=") +
                   QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(Password)));
    }

    void reachesTheHostThatAnswers()
    {
        QFETCH(QString, given);
        const Result<std::unique_ptr<data::Database>> opened = data::Database::open(given);
        QVERIFY2(opened, qPrintable(opened ? QString() : opened.failure().message()));
    }

    void refusedLoginHasItsOwnError_data()
    {
        QTest::addColumn<QString>("userInfo");
        QTest::newRow("wrong password") << QStringLiteral("quilvarden:wrongPw");
        QTest::newRow("no password") << QStringLiteral("quilvarden");
        QTest::newRow("unknown user") << QStringLiteral("nadie:wrongPw");
        QTest::newRow("refused by pg_hba.conf") << QStringLiteral("intruso:wrongPw");
    }

    void refusedLoginHasItsOwnError()
    {
        QFETCH(QString, userInfo);
        if (userInfo.startsWith(QStringLiteral("intruso"))) {
            const QString why = m_server.prependHba(QStringLiteral("local all intruso reject"));
            QVERIFY2(why.isEmpty(), qPrintable(why));
        }
        const QString given = uriAs(userInfo);
        const Result<std::unique_ptr<data::Database>> opened = data::Database::open(given);
        QVERIFY(!opened);
        const QString message = opened.failure().message();
        QVERIFY2(
            message.startsWith(QStringLiteral("Erro 3029: O servidor rexeitou o usuario ou o contrasinal\n"
                                              "Comproba o usuario e o contrasinal do URI, de ~/.pgpass ou de "
                                              "PGPASSWORD")),
            qPrintable(message));
        QVERIFY2(!message.contains(QStringLiteral("wrongPw")), qPrintable(message));
        // Making a register is refused the same way.
        const Outcome created = data::Database::create(given.left(given.lastIndexOf(u'/') + 1) + u"novo"_s);
        QVERIFY(!created);
        QCOMPARE(created.failure().number, int(Failure::LoginRefused));
    }
};

QTEST_GUILESS_MAIN(TestServerUri)
#include "tst_serveruri.moc"
