// The alpha-tag pass over a large session against the file work it cannot do without:
// reading and writing every department file once. Both run over the same files in the same
// run, so their ratio holds whatever the disk.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <vector>

#include "core/text_shaping.h"
#include "department_session.h"
#include "listfiles_ui/program_session.h"
#include "platform/text_file.h"
#include "store/node_keys.h"
#include "store/store_state.h"
#include "tools/alpha_tags.h"

namespace {

// The session's files, and a store over them with a system, a site and two departments a
// system. Names and tags are left-aligned, so a centring pass changes every one of them.
struct Session {
    QTemporaryDir dir;
    std::vector<std::pair<QString, QByteArray>> files;  // path, bytes as generated
    std::vector<std::pair<QString, QString>> records;   // key, line as generated

    Session() {
        hold_bench_sessions();
        list_settings().temp_folder = dir.path() + u'/';
        NodeTree& tree = store().tv_data;
        const auto add = [&](const QString& parent, const QString& key, const QString& text) {
            tree.add(parent, key, text);
            records.emplace_back(key, text);
        };
        write_session_department_files(dir.path(), [&](int s, int g) {
            if (g == 0) {
                add(QString(), sys_key(s),
                    QStringLiteral("SIN,Conventional,,,System %1,Off").arg(s));
                add(sys_key(s), site_key(s, 1), QStringLiteral("SIF,Site,,,Site %1,Off").arg(s));
            }
            add(sys_key(s), group_key(s, g),
                QStringLiteral("GIN,C-Group,CGroupId=0,AgencyId=0,Dept %1,Off").arg(g));
            const QString path = QDir(dir.path()).filePath(group_file_name(s, g));
            files.emplace_back(path, *read_file_bytes(path));
        });
    }

    // Back to the generated names and tags, so every pass has all of them to change.
    void restore() {
        for (const auto& [path, bytes] : files) write_file_bytes(FileKind::Session, path, bytes);
        NodeTree& tree = store().tv_data;
        for (const auto& [key, text] : records)
            if (TreeNode* n = tree.find(key)) n->text = text;
    }
};

Session& session() {
    return shared_session<Session>();
}

void BM_ReadAndWriteEveryDepartmentFile(benchmark::State& state) {
    Session& s = session();
    for (auto _ : state) read_and_write_department_files(list_settings().temp_folder);
    state.counters["files"] = double(s.files.size());
}
BENCHMARK(BM_ReadAndWriteEveryDepartmentFile)->Unit(benchmark::kMillisecond);

void BM_AlphaTagPassCenterAllTargets(benchmark::State& state) {
    Session& s = session();
    AlphaTagPass pass;
    for (bool& t : pass.targets) t = true;
    pass.justify = true;
    pass.mode = 1;
    for (auto _ : state) {
        state.PauseTiming();
        s.restore();
        state.ResumeTiming();
        benchmark::DoNotOptimize(run_alpha_tag_pass(store().tv_data, pass, list_settings()));
    }
    state.counters["lines"] = double(s.files.size() * kSessionLinesPerDepartment);
}
BENCHMARK(BM_AlphaTagPassCenterAllTargets)->Unit(benchmark::kMillisecond);

}  // namespace
