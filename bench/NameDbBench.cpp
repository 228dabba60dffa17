// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "namedb/NameFile.h"
#include "namedb/RecordSearch.h"
#include "person/PersonLimits.h"

namespace kirobu {
namespace {

NameRecord Person(int number) {
    static const char* const kFamilies[] = {"佐藤", "鈴木", "高橋", "田中", "伊藤",
                                            "渡辺", "山本", "中村", "小林", "加藤"};
    static const char* const kGiven[] = {"太郎", "花子", "一", "美咲", "翔太", "陽菜", "大輔"};
    NameRecord r;
    r.姓 = kFamilies[number % 10];
    r.名 = kGiven[number % 7];
    r.strokes[kS1] = static_cast<std::int16_t>(number % kMaxStrokes + 1);
    r.strokes[kM1] = static_cast<std::int16_t>(number / kMaxStrokes % kMaxStrokes);
    r.性別 = static_cast<std::int16_t>(number % 2 + 1);
    r.年齢 = static_cast<std::int16_t>(number % 2 + 1);
    r.備考 = "顧客番号 " + std::to_string(number);
    return r;
}

// A directory holding a Name.txt of count records, removed at the end of the benchmark.
class Database {
public:
    explicit Database(int count) {
        char pattern[] = "/tmp/kirobu-bench-XXXXXX";
        dir_ = std::string(mkdtemp(pattern)) + "/";
        Fill(count);
    }
    ~Database() { std::filesystem::remove_all(dir_); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void Fill(int count) {
        std::ofstream out(dir_ + "Name.txt", std::ios::binary | std::ios::trunc);
        for (int i = 1; i <= count; ++i) out << EncodeNameRecord(Person(i)).value();
    }
    const std::string& dir() const { return dir_; }

private:
    std::string dir_;
};

// Reading every record in one pass, as the list window's load and the export do.
void BM_ReadAllRecords(benchmark::State& state) {
    const Database db(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        AllRecordsResult all = ReadAllRecords(db.dir());
        benchmark::DoNotOptimize(all.records.data());
    }
}
BENCHMARK(BM_ReadAllRecords)->Arg(100)->Arg(kMaxRecordCount)->Unit(benchmark::kMillisecond);

std::string RecordBytes(int count) {
    std::string bytes;
    for (int i = 1; i <= count; ++i) bytes += EncodeNameRecord(Person(i)).value();
    return bytes;
}

// Decoding the bytes of every record (three CP932 fields each), the file already in memory, into
// one record after another as VisitAllRecords does (the listing and the export): once the texts
// have grown, decoding allocates nothing.
void BM_DecodeRecords(benchmark::State& state) {
    const std::string bytes = RecordBytes(static_cast<int>(state.range(0)));
    NameRecord record;
    for (auto _ : state) {
        for (std::size_t offset = 0; offset < bytes.size(); offset += kNameRecordSize) {
            DecodeNameRecordInto(std::string_view(bytes).substr(offset, kNameRecordSize), record);
            benchmark::DoNotOptimize(record.備考.data());
        }
    }
}
BENCHMARK(BM_DecodeRecords)->Arg(32767)->Unit(benchmark::kMillisecond);

// The same into a new record each, kept in a vector as ReadAllRecords keeps them (the list
// window): each memo, longer than a short string, takes its own allocation.
void BM_DecodeNewRecords(benchmark::State& state) {
    const std::string bytes = RecordBytes(static_cast<int>(state.range(0)));
    std::vector<NameRecord> records;
    records.reserve(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        for (std::size_t offset = 0; offset < bytes.size(); offset += kNameRecordSize) {
            DecodeNameRecordInto(std::string_view(bytes).substr(offset, kNameRecordSize),
                                 records.emplace_back());
        }
        benchmark::DoNotOptimize(records.data());
        state.PauseTiming();
        records.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DecodeNewRecords)->Arg(32767)->Unit(benchmark::kMillisecond);

// Making the search keys of every record: the rest of the list window's load.
void BM_BuildSearchIndex(benchmark::State& state) {
    const Database db(static_cast<int>(state.range(0)));
    const AllRecordsResult all = ReadAllRecords(db.dir());
    for (auto _ : state) {
        RecordSearchIndex index(all.records);
        benchmark::DoNotOptimize(&index);
    }
}
BENCHMARK(BM_BuildSearchIndex)->Arg(100)->Arg(kMaxRecordCount)->Unit(benchmark::kMillisecond);

// One keystroke in the search field: filtering every key by the folded query.
void BM_FilterKeystroke(benchmark::State& state) {
    const Database db(kMaxRecordCount);
    const RecordSearchIndex index(ReadAllRecords(db.dir()).records);
    for (auto _ : state) {
        auto matches = index.Filter("ﾀﾅｶ 美");
        benchmark::DoNotOptimize(matches.data());
    }
}
BENCHMARK(BM_FilterKeystroke)->Unit(benchmark::kMillisecond);

// The window's moves: each takes the record count from the file, then reads one record.
void Move(const std::string& dir, std::int16_t target) {
    const CountResult counted = CountRecords(dir);
    const ReadResult read = ReadRecord(dir, std::min(target, counted.count));
    benchmark::DoNotOptimize(read.bytes.data());
}

void BM_MoveFirst(benchmark::State& state) {
    const Database db(static_cast<int>(state.range(0)));
    for (auto _ : state) Move(db.dir(), 1);
}
BENCHMARK(BM_MoveFirst)->Arg(100)->Arg(kMaxRecordCount)->Unit(benchmark::kMicrosecond);

void BM_MoveNext(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const Database db(count);
    std::int16_t position = 1;
    for (auto _ : state) {
        position = static_cast<std::int16_t>(position % count + 1);
        Move(db.dir(), position);
    }
}
BENCHMARK(BM_MoveNext)->Arg(100)->Arg(kMaxRecordCount)->Unit(benchmark::kMicrosecond);

void BM_MoveLast(benchmark::State& state) {
    const Database db(static_cast<int>(state.range(0)));
    for (auto _ : state) Move(db.dir(), kMaxRecordCount);
}
BENCHMARK(BM_MoveLast)->Arg(100)->Arg(kMaxRecordCount)->Unit(benchmark::kMicrosecond);

// One add (locked, synced) to a database of n - 1 records, which then holds n; the file is cut
// back between iterations.
void BM_Add(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const Database db(count - 1);
    const NameRecord person = Person(count);
    const std::string path = db.dir() + "Name.txt";
    for (auto _ : state) {
        const AddResult added = AddRecord(db.dir(), person);
        benchmark::DoNotOptimize(added.count);
        state.PauseTiming();
        std::filesystem::resize_file(path,
                                     static_cast<std::uintmax_t>(count - 1) * kNameRecordSize);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Add)->Arg(100)->Arg(kMaxRecordCount)->Unit(benchmark::kMicrosecond);

// Deleting the middle record of n: the whole file is rewritten, synced and renamed; the
// database is written anew between iterations.
void BM_Delete(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Database db(count);
    for (auto _ : state) {
        const DeleteResult deleted = DeleteRecord(db.dir(), static_cast<std::int16_t>(count / 2));
        benchmark::DoNotOptimize(deleted.count);
        state.PauseTiming();
        db.Fill(count);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Delete)->Arg(100)->Arg(kMaxRecordCount)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kirobu
