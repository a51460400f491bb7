/*
 * Feeds a results table from a vector of hits. The model hands out each hit's text and, under a
 * second role, a value to sort by; the proxy in front of it hides the rows that do not match the
 * chosen state and service. The proxy reads the hits straight from the model, so a source row must
 * stay the index into the vector.
 */
#include "dbfind_ui/database_results.h"

#include "core/frequency.h"

void DatabaseResultsModel::set_hits(std::vector<DatabaseHit> hits) {
    // The swap stands inside a reset, so that views and the proxy drop their indexes into the old
    // hits before new ones are read.
    beginResetModel();
    hits_ = std::move(hits);
    endResetModel();
}

QString DatabaseResultsModel::cell_text(const DatabaseHit& hit, int column) {
    switch (column) {
        case kSystem:
            return hit.system_name;
        case kDepartment:
            return hit.department;
        case kName:
            return hit.name;
        case kValue:
            return hit.kind == DatabaseHit::Kind::Talkgroup
                       ? QString::number(hit.tgid)
                       : Frequency::from_hz(hit.frequency).channel_text();
        case kMode:
            return hit.mode;
        case kTone:
            return hit.tone;
        case kService:
            return hit.service;
        case kState:
            return hit.state_name;
        case kCounty:
            return hit.county;
        default:
            return {};
    }
}

int DatabaseResultsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(hits_.size());
}

int DatabaseResultsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant DatabaseResultsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || size_t(index.row()) >= hits_.size()) return {};
    const DatabaseHit& hit = hits_[size_t(index.row())];
    if (role == Qt::DisplayRole) return cell_text(hit, index.column());
    // A channel at 155 MHz gives 155000000, and TGID 100 gives 2^48 + 100 = 281474976710756.
    if (role == kSortRole) {
        // Frequencies sort by hertz and talkgroups by number; a talkgroup sorts after every
        // channel, as the two are no one scale.
        if (index.column() == kValue)
            return hit.kind == DatabaseHit::Kind::Talkgroup ? (qint64(1) << 48) + hit.tgid
                                                            : hit.frequency;
        // Folded, because the proxy compares strings case-sensitively by default and would put
        // "alpha" after "Bravo".
        return cell_text(hit, index.column()).toCaseFolded();
    }
    if (role == Qt::TextAlignmentRole && index.column() == kValue)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant DatabaseResultsModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // In the order of Column: the section number picks the caption.
    static const char* const captions[kColumns] = {
        "System",           "Department", "Channel / Talkgroup",
        "Frequency / TGID", "Mode",       "Tone",
        "Service",          "State",      "County"};
    return section >= 0 && section < kColumns ? QString::fromLatin1(captions[section]) : QString();
}

void DatabaseResultsFilter::set_filter(const QString& state, const QString& service) {
    state_ = state;
    service_ = service;
    invalidateFilter();
}

bool DatabaseResultsFilter::filterAcceptsRow(int source_row, const QModelIndex&) const {
    const auto* model = static_cast<const DatabaseResultsModel*>(sourceModel());
    // The cast is unchecked, so the source model must be a DatabaseResultsModel.
    if (!model || size_t(source_row) >= model->hits().size()) return false;
    const DatabaseHit& hit = model->hits()[size_t(source_row)];
    // An empty choice lets every hit pass; any other must equal the hit's text exactly, case
    // included.
    return (state_.isEmpty() || hit.state_name == state_) &&
           (service_.isEmpty() || hit.service == service_);
}
