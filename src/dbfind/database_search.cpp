#include "dbfind/database_search.h"

struct DatabaseIndexData {
    QStringList skipped;
    QString error;
};

QueryRead read_database_query(DatabaseQuery::Kind kind, const QString& typed,
                              const QString& tolerance_typed) {
    Q_UNUSED(tolerance_typed);
    QueryRead read;
    DatabaseQuery query;
    query.kind = kind;
    query.text = typed;
    read.query = query;
    return read;
}

DatabaseIndex::DatabaseIndex() : data_(std::make_shared<DatabaseIndexData>()) {}
DatabaseIndex::DatabaseIndex(std::shared_ptr<const DatabaseIndexData> data)
    : data_(std::move(data)) {}

std::vector<DatabaseHit> DatabaseIndex::search(const DatabaseQuery& query, int limit) const {
    Q_UNUSED(query);
    Q_UNUSED(limit);
    return {};
}
int DatabaseIndex::entries() const {
    return 0;
}
QStringList DatabaseIndex::state_names() const {
    return {};
}
const QStringList& DatabaseIndex::skipped() const {
    return data_->skipped;
}
const QString& DatabaseIndex::error() const {
    return data_->error;
}
bool DatabaseIndex::from_kept_file() const {
    return false;
}

std::optional<DatabaseIndex> open_database_index(
    const QString& db_folder, const QString& index_path,
    const std::function<bool(int done, int total)>& progress) {
    Q_UNUSED(db_folder);
    Q_UNUSED(index_path);
    if (progress && !progress(0, 0)) return std::nullopt;
    return DatabaseIndex();
}

QString database_index_path(const QString& data_root, const QString& db_folder) {
    Q_UNUSED(db_folder);
    return data_root + QStringLiteral("/database.idx");
}
