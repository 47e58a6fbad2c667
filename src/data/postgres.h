#pragma once

#include "data/engine.h"

#include <QList>

#include <utility>

// Everything that is particular to a PostgreSQL server, the register of several stations.
namespace quilvarden::data::postgres {

class Particulars final : public EngineParticulars {
public:
    QString driverName() const override;
    Outcome checkBeforeOpening(const Location& location, const OpenOptions& options) const override;
    // The URI goes to libpq whole (it reads the PG* variables and ~/.pgpass too); waits up
    // to the options' time for a connection and for another station's locks; only for
    // reading, every transaction is read-only.
    void configure(QSqlDatabase& db, const Location& location, const OpenOptions& options) const override;
    // Every commit waits for the server's disk (synchronous_commit on); the indexes that
    // serve the list and the standings are added where missing.
    Outcome prepareConnection(QSqlDatabase& db, const OpenOptions& options) const override;
    // The tables in the URI's database, made first when the server has none of that name;
    // never over a register that is there.
    Outcome create(const Location& location) const override;
    // Repeatable read: every read of the transaction sees the same committed register.
    Outcome beginSnapshot(QSqlDatabase& db) const override;
    QString changeChannel() const override;
    QString changeCounter() const override;
    PointsSum pointsSum(bool textColumn) const override;
    bool isNumberText(const QVariant& value) const override;
    bool ordersAreWholeNumbers() const override;
    Failure failureFrom(const QSqlError& error, const QString& context) const override;
    bool isMissingTable(const QSqlError& error) const override;
    bool isConnectionLost(const QSqlError& error) const override;
};

// A connection URI in its parts, as libpq reads it: postgresql://user:password@host:port/
// dbname?key=value&..., percent-encoded (a socket folder as host too); the parameters host,
// port, user, password and dbname override the parts, others stay connection options.
struct UriParts {
    QString user;
    QString password;
    QString host;
    int port = -1;
    QString database;
    QList<std::pair<QString, QString>> options;
};
UriParts uriParts(const QString& uri);

// Sets a connection to the URI's parts (empty parts are left to libpq: the PG* variables,
// ~/.pgpass), with further connection options.
void connectTo(QSqlDatabase& db, const QString& uri, const QStringList& extraOptions);

} // namespace quilvarden::data::postgres
