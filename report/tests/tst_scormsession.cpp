#include "FakeTrainerView.h"
#include "ScormSession.h"
#include "TrainerPresenter.h"
#include "WorkedExamples.h"

#include <QObject>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <regex>
#include <set>

using enum TElement;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(const TWorkedExample*)

namespace {

// An LMS that holds to SCORM 1.2 strictly: it refuses a value that does not fit the data model, an
// interaction's element before its id, and records as a violation any call before LMSInitialize,
// after LMSFinish, or a second LMSFinish. Every call is recorded, in order.
class TStrictLms final : public TLmsApi {
public:
    struct TSettings {
        bool RefuseInitialize = false;
        bool FailEverySet = false;
        std::string FinishAnswer = "true";
        std::map<std::string, std::string> Stored;
    };

    // The interactions held already are those the stored count names, where it is a number.
    explicit TStrictLms(TSettings settings) : settings(std::move(settings)) {
        const std::string& count = this->settings.Stored["cmi.interactions._count"];
        if (!count.empty() && std::all_of(count.begin(), count.end(), ::isdigit))
            interactions.resize(std::stoul(count));
    }

    std::string Initialize() override {
        Record("LMSInitialize");
        if (initialized)
            Violation("a second LMSInitialize");
        initialized = !settings.RefuseInitialize;
        return initialized ? "true" : "false";
    }
    std::string GetValue(const std::string& element) override {
        Record("LMSGetValue " + element);
        if (!Usable())
            return "";
        if (element == "cmi.interactions._count" && !settings.Stored.contains(element))
            return std::to_string(interactions.size());
        return settings.Stored[element];
    }
    std::string SetValue(const std::string& element, const std::string& value) override {
        Record("LMSSetValue " + element + " = " + value);
        if (!Usable() || settings.FailEverySet || !Fits(element, value))
            return "false";
        values[element] = value;
        return "true";
    }
    std::string Commit() override {
        Record("LMSCommit");
        if (Usable())
            ++commits;
        return Usable() ? "true" : "false";
    }
    std::string Finish() override {
        Record("LMSFinish");
        if (!Usable())
            return "false";
        finished = true;
        return settings.FinishAnswer;
    }
    std::string GetLastError() override {
        Record("LMSGetLastError");
        return "0";
    }

    const QStringList& Calls() const { return calls; }
    const QStringList& Violations() const { return violations; }
    // What the LMS took, by element; an interaction's elements as "n.id" and so on.
    std::string Value(const std::string& element) const {
        const auto found = values.find(element);
        return found == values.end() ? "(none)" : found->second;
    }
    // The interaction's elements in the data model's order, joined by "|".
    QString Interaction(int n) const {
        QStringList fields;
        for (const char* field : {"id", "type", "student_response", "result", "time", "latency"})
            fields << QString::fromStdString(Value("cmi.interactions." + std::to_string(n) + "." + field));
        return fields.join('|');
    }
    int Commits() const { return commits; }

private:
    void Record(const std::string& call) {
        calls << QString::fromStdString(call);
        if (finished)
            Violation("a call after LMSFinish: " + call);
        else if (!initialized && call != "LMSInitialize")
            Violation("a call before LMSInitialize: " + call);
    }
    void Violation(const std::string& what) { violations << QString::fromStdString(what); }
    bool Usable() const { return initialized && !finished; }

    bool Fits(const std::string& element, const std::string& value) {
        static const std::regex timespan(R"(\d{2,4}:[0-5]\d:[0-5]\d(\.\d{1,2})?)");
        static const std::regex time(R"(([01]\d|2[0-3]):[0-5]\d:[0-5]\d(\.\d{1,2})?)");
        static const std::regex decimal(R"(\d{1,3}(\.\d+)?)");
        static const std::regex identifier(R"([!-~]{1,255})");
        static const std::regex interaction(R"(cmi\.interactions\.(\d+)\.(\w+))");
        static const std::set<std::string> statuses = {"passed", "completed", "failed", "incomplete",
                                                       "browsed"};
        static const std::set<std::string> results = {"correct", "wrong", "unanticipated", "neutral"};
        if (element == "cmi.core.lesson_status")
            return statuses.contains(value);
        if (element.starts_with("cmi.core.score."))
            return std::regex_match(value, decimal) && std::stod(value) <= 100;
        if (element == "cmi.core.session_time")
            return std::regex_match(value, timespan);
        std::smatch match;
        if (!std::regex_match(element, match, interaction))
            return false;
        const std::size_t n = std::stoul(match[1]);
        const std::string field = match[2];
        if (n > interactions.size() || (field != "id" && n == interactions.size()))
            return false; // a new interaction begins with its id
        if (n == interactions.size())
            interactions.push_back(n);
        if (field == "id")
            return std::regex_match(value, identifier);
        if (field == "type")
            return value == "fill-in";
        if (field == "student_response")
            return QString::fromStdString(value).size() <= 255;
        if (field == "result")
            return results.contains(value);
        if (field == "time")
            return std::regex_match(value, time);
        if (field == "latency")
            return std::regex_match(value, timespan);
        return false;
    }

    TSettings settings;
    bool initialized = false;
    bool finished = false;
    int commits = 0;
    std::vector<std::size_t> interactions;
    std::map<std::string, std::string> values;
    QStringList calls;
    QStringList violations;
};

class TSetClock final : public TSessionClock {
public:
    std::chrono::milliseconds Elapsed() const override { return elapsed; }
    std::chrono::seconds TimeOfDay() const override {
        return 10h + std::chrono::duration_cast<std::chrono::seconds>(elapsed);
    }
    void Pass(std::chrono::milliseconds span) { elapsed += span; }

private:
    std::chrono::milliseconds elapsed = 0ms;
};

// The trainer window over the presenter, with the session recording in a strict LMS; the draw hands
// out the examples in turn.
struct TRig {
    explicit TRig(TStrictLms::TSettings settings,
                  std::vector<const TWorkedExample*> examples = {&FractionalSum})
        : lms(std::move(settings)), session(lms, clock),
          presenter(
              view, view,
              [this, examples = std::move(examples)] {
                  return examples[draws++ % examples.size()]->Exercise;
              },
              session) {
        view.Attach(presenter);
        presenter.Present();
    }

    // The step's entries typed, the last of them replaced by `last` when given, and "Далі" pressed.
    void Step(const TWorkedExample& example, std::size_t step,
              std::optional<std::string> last = std::nullopt) {
        const TSolutionStep& solution = example.Steps[step - 1];
        for (std::size_t i = 0; i < solution.Entries.size(); ++i) {
            const auto& [box, text] = solution.Entries[i];
            view.Type(box, i + 1 == solution.Entries.size() && last ? *last : text);
        }
        view.Press(solution.Button);
        view.DismissBox();
    }
    void Road(const TWorkedExample& example) {
        for (std::size_t step = 1; step <= example.Steps.size(); ++step) {
            clock.Pass(3s);
            Step(example, step);
        }
    }
    // The calls after the `from`th.
    QStringList CallsFrom(qsizetype from) const { return lms.Calls().mid(from); }

    TStrictLms lms;
    TSetClock clock;
    TFakeTrainerView view;
    TScormSession session;
    std::size_t draws = 0;
    TTrainerPresenter presenter;
};

QStringList Strings(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts)
        list << QString::fromStdString(text);
    return list;
}

} // namespace

class TestScormSession : public QObject {
    Q_OBJECT
private slots:
    void roadWithAWrongStepAndAMissingEntry();
    void secondRoadThenNo();
    void whatTheLmsHeld_data();
    void whatTheLmsHeld();
    void lmsThatFails_data();
    void lmsThatFails();
    void scores_data();
    void scores();
    void endsOnce_data();
    void endsOnce();
};

void TestScormSession::roadWithAWrongStepAndAMissingEntry() {
    TRig rig({});
    QCOMPARE(rig.lms.Calls(),
             QStringList({"LMSInitialize", "LMSGetValue cmi.core.lesson_status",
                          "LMSSetValue cmi.core.lesson_status = incomplete", "LMSGetValue cmi.core.score.raw",
                          "LMSGetValue cmi.interactions._count"}));
    const qsizetype start = rig.lms.Calls().size();
    rig.clock.Pass(4s);
    rig.view.Type(Edit1, "7");
    rig.view.Press(Button1); // three boxes empty: the message, and no check
    QCOMPARE(rig.view.OpenBox(), "message: " + std::string(MissingEntryText));
    rig.view.DismissBox();
    QCOMPARE(rig.lms.Calls().size(), start);
    rig.clock.Pass(6s);
    rig.Step(FractionalSum, 1, "5"); // the second denominator wrong: the help window
    QCOMPARE(rig.CallsFrom(start), QStringList({"LMSSetValue cmi.interactions.0.id = ex1-2_1/3+1_1/4-step1",
                                                "LMSSetValue cmi.interactions.0.type = fill-in",
                                                "LMSSetValue cmi.interactions.0.student_response = 7,3,5,5",
                                                "LMSSetValue cmi.interactions.0.result = wrong",
                                                "LMSSetValue cmi.interactions.0.time = 10:00:10",
                                                "LMSSetValue cmi.interactions.0.latency = 00:00:10"}));
    rig.clock.Pass(5s);
    rig.Step(FractionalSum, 1);
    for (std::size_t step = 2; step <= 5; ++step) {
        rig.clock.Pass(std::chrono::seconds(60 * step));
        rig.Step(FractionalSum, step);
    }
    const QStringList expected = {
        "ex1-2_1/3+1_1/4-step1|fill-in|7,3,5,5|wrong|10:00:10|00:00:10",
        "ex1-2_1/3+1_1/4-step1|fill-in|7,3,5,4|correct|10:00:15|00:00:15",
        "ex1-2_1/3+1_1/4-step2|fill-in|12,12,4,3|correct|10:02:15|00:02:00",
        "ex1-2_1/3+1_1/4-step3|fill-in|28,15|correct|10:05:15|00:03:00",
        "ex1-2_1/3+1_1/4-step4|fill-in|43|correct|10:09:15|00:04:00",
        "ex1-2_1/3+1_1/4-step5|fill-in|3,7,12|correct|10:14:15|00:05:00",
    };
    for (int n = 0; n < expected.size(); ++n)
        QCOMPARE(rig.lms.Interaction(n), expected[n]);
    QCOMPARE(rig.lms.Value("cmi.interactions.6.id"), "(none)");
    QCOMPARE(rig.CallsFrom(rig.lms.Calls().size() - 5),
             QStringList({"LMSSetValue cmi.core.lesson_status = completed",
                          "LMSSetValue cmi.core.score.min = 0", "LMSSetValue cmi.core.score.max = 100",
                          "LMSSetValue cmi.core.score.raw = 80", "LMSCommit"}));
    QCOMPARE(rig.view.Requests().back(), "show Form4");
    QCOMPARE(rig.lms.Violations(), QStringList());
}

void TestScormSession::secondRoadThenNo() {
    TRig rig({}, {&FractionalSum, &ReducibleSum});
    rig.Road(FractionalSum);
    QCOMPARE(rig.lms.Value("cmi.core.score.raw"), "100");
    rig.presenter.YesClick();
    rig.clock.Pass(1s);
    rig.Step(ReducibleSum, 1, "5");
    rig.Road(ReducibleSum);
    QCOMPARE(rig.lms.Interaction(5), "ex2-1_1/2+1_1/6-step1|fill-in|3,2,7,5|wrong|10:00:16|00:00:01");
    QCOMPARE(rig.lms.Interaction(11), "ex2-1_1/2+1_1/6-step6|fill-in|2,2,3|correct|10:00:34|00:00:03");
    QCOMPARE(rig.lms.Value("cmi.core.score.raw"), "91"); // 10 of the 11 steps right at once
    QCOMPARE(rig.lms.Commits(), 2);
    rig.clock.Pass(3600s);
    rig.presenter.NoClick();
    QCOMPARE(rig.CallsFrom(rig.lms.Calls().size() - 2),
             QStringList({"LMSSetValue cmi.core.session_time = 01:00:34", "LMSFinish"}));
    QVERIFY(rig.session.Saved());
    QCOMPARE(rig.view.Requests().back(), "close");
    QCOMPARE(rig.lms.Violations(), QStringList());
}

// What the LMS holds of the learner at the start: the status stays once completed or passed, the
// score never drops below the one held, the interactions follow those held.
void TestScormSession::whatTheLmsHeld_data() {
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("statusSet");
    QTest::addColumn<QString>("rawWritten");
    QTest::addColumn<int>("first");
    QTest::newRow("a new learner") << "not attempted"
                                   << ""
                                   << "0" << true << "80" << 0;
    QTest::newRow("completed, a higher score held") << "completed"
                                                    << "95"
                                                    << "4" << false << "95" << 4;
    QTest::newRow("completed, a higher decimal held") << "completed"
                                                      << "80.5"
                                                      << "1" << false << "80.5" << 1;
    QTest::newRow("passed, a lower score held") << "passed"
                                                << "50"
                                                << "2" << false << "80" << 2;
    QTest::newRow("incomplete, no number held") << "incomplete"
                                                << "many"
                                                << "x" << true << "80" << 0;
    QTest::newRow("incomplete, a lower decimal held") << "incomplete"
                                                      << "79.99"
                                                      << "1" << true << "80" << 1;
    QTest::newRow("incomplete, 100 with decimals held") << "incomplete"
                                                        << "100.00"
                                                        << "0" << true << "100.00" << 0;
    // None of these is a raw score SCORM 1.2 allows, so none holds the score back.
    QTest::newRow("a score over 100 held") << "incomplete"
                                           << "100.5"
                                           << "0" << true << "80" << 0;
    QTest::newRow("a negative score held") << "incomplete"
                                           << "-90"
                                           << "0" << true << "80" << 0;
    QTest::newRow("a score in exponent form held") << "incomplete"
                                                   << "9e1"
                                                   << "0" << true << "80" << 0;
    QTest::newRow("a score with a bare point held") << "incomplete"
                                                    << "90."
                                                    << "-1" << true << "80" << 0;
    QTest::newRow("an LMS that cannot read them") << "false"
                                                  << "false"
                                                  << "false" << true << "80" << 0;
}

void TestScormSession::whatTheLmsHeld() {
    QFETCH(QString, status);
    QFETCH(QString, raw);
    QFETCH(QString, count);
    QFETCH(bool, statusSet);
    QFETCH(QString, rawWritten);
    QFETCH(int, first);
    TStrictLms::TSettings settings;
    settings.Stored = {{"cmi.core.lesson_status", status.toStdString()},
                       {"cmi.core.score.raw", raw.toStdString()},
                       {"cmi.interactions._count", count.toStdString()}};
    TRig rig(settings);
    QCOMPARE(rig.lms.Calls().contains("LMSSetValue cmi.core.lesson_status = incomplete"), statusSet);
    rig.Step(FractionalSum, 1, "5");
    rig.Road(FractionalSum);
    QCOMPARE(QString::fromStdString(rig.lms.Value("cmi.interactions." + std::to_string(first) + ".id")),
             "ex1-2_1/3+1_1/4-step1");
    QCOMPARE(QString::fromStdString(rig.lms.Value("cmi.core.score.raw")), rawWritten);
    QCOMPARE(rig.lms.Value("cmi.core.lesson_status"), "completed");
}

// An LMS that refuses the session, or fails every value: the trainer goes on as it would alone,
// shows nothing more, and the LMS's last error is read after every failed call.
void TestScormSession::lmsThatFails_data() {
    QTest::addColumn<bool>("refuseInitialize");
    QTest::newRow("refuses LMSInitialize") << true;
    QTest::newRow("fails every LMSSetValue") << false;
}

void TestScormSession::lmsThatFails() {
    QFETCH(bool, refuseInitialize);
    TStrictLms::TSettings settings;
    settings.RefuseInitialize = refuseInitialize;
    settings.FailEverySet = true;
    TRig rig(settings);
    rig.Step(FractionalSum, 1, "5");
    rig.Road(FractionalSum);
    rig.presenter.NoClick();
    rig.session.ProgramEnded();

    TFakeTrainerView alone;
    TTrainerPresenter presenter(alone, alone, [] { return FractionalSum.Exercise; });
    alone.Attach(presenter);
    presenter.Present();
    for (const auto& [box, text] : FractionalSum.Steps[0].Entries)
        alone.Type(box, box == Edit4 ? "5" : text);
    alone.Press(Button1);
    for (const TSolutionStep& step : FractionalSum.Steps) {
        for (const auto& [box, text] : step.Entries)
            alone.Type(box, text);
        alone.Press(step.Button);
    }
    presenter.NoClick();
    QCOMPARE(Strings(rig.view.Requests()), Strings(alone.Requests()));
    QCOMPARE(Strings(rig.view.Problems()), QStringList());
    QCOMPARE(rig.session.Saved(), !refuseInitialize); // the LMS took the end, if not the values

    const QStringList calls = rig.lms.Calls();
    if (refuseInitialize) {
        QCOMPARE(calls, QStringList({"LMSInitialize"}));
        return;
    }
    for (qsizetype i = 0; i < calls.size(); ++i)
        if (calls[i].startsWith("LMSSetValue"))
            QCOMPARE(calls.value(i + 1), "LMSGetLastError");
    QCOMPARE(calls.count("LMSFinish"), 1);
    QCOMPARE(calls.back(), "LMSFinish");
}

// The score: the steps right at their first check over the steps of the finished exercises; a
// missing entry's message is no check, an error box is a check that did not pass.
void TestScormSession::scores_data() {
    QTest::addColumn<const TWorkedExample*>("example");
    QTest::addColumn<QList<int>>("missingFirst");
    QTest::addColumn<QList<int>>("wrongFirst");
    QTest::addColumn<QString>("wrongText");
    QTest::addColumn<QString>("score");
    QTest::newRow("fractional, all right at once") << &FractionalSum << QList<int>{} << QList<int>{} << ""
                                                   << "100";
    QTest::newRow("reducing, all right at once") << &ReducibleSum << QList<int>{} << QList<int>{} << ""
                                                 << "100";
    QTest::newRow("whole, all right at once") << &WholeSum << QList<int>{} << QList<int>{} << ""
                                              << "100";
    QTest::newRow("reducing, step 1 wrong once: 5/6")
        << &ReducibleSum << QList<int>{} << QList<int>{1} << "999"
        << "83";
    QTest::newRow("fractional, step 3 wrong twice")
        << &FractionalSum << QList<int>{} << QList<int>{3, 3} << "999"
        << "80";
    QTest::newRow("whole, Button8 wrong") << &WholeSum << QList<int>{} << QList<int>{5} << "999"
                                          << "80";
    QTest::newRow("reducing, steps 1, 2 and 6 wrong")
        << &ReducibleSum << QList<int>{} << QList<int>{1, 2, 6} << "999"
        << "50";
    QTest::newRow("fractional, an error box at step 2")
        << &FractionalSum << QList<int>{} << QList<int>{2} << "1x"
        << "80";
    QTest::newRow("missing entries first, then right")
        << &FractionalSum << QList<int>{1, 2, 3, 4, 5} << QList<int>{} << ""
        << "100";
    QTest::newRow("a missing entry, then wrong") << &WholeSum << QList<int>{4} << QList<int>{4} << "999"
                                                 << "80";
}

void TestScormSession::scores() {
    QFETCH(const TWorkedExample*, example);
    QFETCH(QList<int>, missingFirst);
    QFETCH(QList<int>, wrongFirst);
    QFETCH(QString, wrongText);
    QFETCH(QString, score);
    TRig rig({}, {example});
    for (std::size_t step = 1; step <= example->Steps.size(); ++step) {
        if (missingFirst.contains(int(step)))
            rig.Step(*example, step, "");
        for (int i = 0; i < wrongFirst.count(int(step)); ++i)
            rig.Step(*example, step, wrongText.toStdString());
        rig.Step(*example, step);
    }
    QCOMPARE(rig.view.Requests().back(), "show Form4");
    QCOMPARE(QString::fromStdString(rig.lms.Value("cmi.core.score.raw")), score);
    QCOMPARE(rig.lms.Violations(), QStringList());
}

// The session ends once, at the trainer's end or when the page goes away, whichever is first; a
// check after the page went away writes nothing.
void TestScormSession::endsOnce_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("finishAnswer");
    QTest::addColumn<QString>("sessionTime");
    QTest::newRow("\"Ні\", then the page goes away") << "no"
                                                     << "true"
                                                     << "01:00:14";
    QTest::newRow("\"Вихід\"") << "exit"
                               << "true"
                               << "00:59:59";
    QTest::newRow("the close box") << "close"
                                   << "true"
                                   << "00:59:59";
    QTest::newRow("the page goes away, then a check and \"Вихід\"") << "away"
                                                                    << "true"
                                                                    << "00:59:59";
    QTest::newRow("an LMS that does not take the end") << "exit"
                                                       << "false"
                                                       << "00:59:59";
}

void TestScormSession::endsOnce() {
    QFETCH(QString, how);
    QFETCH(QString, finishAnswer);
    QFETCH(QString, sessionTime);
    TStrictLms::TSettings settings;
    settings.FinishAnswer = finishAnswer.toStdString();
    TRig rig(settings);
    rig.Step(FractionalSum, 1);
    rig.clock.Pass(59min + 59s);
    if (how == "no") {
        rig.Road(FractionalSum);
        rig.presenter.NoClick();
    } else if (how == "exit") {
        rig.presenter.MenuClick("N3");
    } else if (how == "close") {
        rig.presenter.CloseClick();
    } else {
        rig.session.ProgramEnded();
        rig.Step(FractionalSum, 2);
        rig.presenter.MenuClick("N3");
    }
    rig.session.ProgramEnded();
    const QStringList calls = rig.lms.Calls();
    QCOMPARE(calls.count("LMSFinish"), 1);
    QCOMPARE(calls.back(), "LMSFinish");
    QCOMPARE(calls[calls.size() - 2], "LMSSetValue cmi.core.session_time = " + sessionTime);
    QCOMPARE(rig.session.Saved(), finishAnswer == "true");
    QCOMPARE(rig.lms.Violations(), QStringList());
    QCOMPARE(rig.view.Requests().back(), "close");
}

QTEST_APPLESS_MAIN(TestScormSession)
#include "tst_scormsession.moc"
