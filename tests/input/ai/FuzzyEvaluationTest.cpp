// The inference system's numbers and failures, the rule grammar, and the evaluator's worker.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "input/ai/FuzzyEvaluator.h"
#include "platform/Log.h"

namespace arvex::test {
namespace {

// Two inputs ("a" with labels low/high, "b" with off/on) and one output whose labels are centred
// at 0.8 and 0.6, over 0..1.
InferenceSystem SmallSystem(DefuzzificationMethod method) {
    // The method is fixed at construction, so a test that compares methods builds a new system for
    // each one.
    InferenceSystem system(method);
    // Both triangles have a foot outside the range, which makes membership linear over 0..1: an
    // input x belongs to high by x and to low by 1 - x. With a = 0.25 that is 0.25 high and 0.75
    // low, so the tests can read rule strengths straight off the input.
    system.AddInputVariable({"a", 0, 1, {FuzzyLabel::Triangle("low", -1, 0, 1), FuzzyLabel::Triangle("high", 0, 1, 2)}});
    // Singletons hold at a single point, so b works as a switch: b = 1 gives on = 1 and off = 0.
    system.AddInputVariable({"b", 0, 1, {FuzzyLabel::Singleton("off", 0), FuzzyLabel::Singleton("on", 1)}});
    system.AddOutputVariable({"out", 0, 1, {FuzzyLabel::Triangle("eight", 0.7f, 0.8f, 0.9f), FuzzyLabel::Triangle("six", 0.5f, 0.6f, 0.7f)}});
    // Its one label sits at 1, so under Sum a single rule's result equals its strength. The
    // grammar test relies on this to see strengths directly.
    system.AddOutputVariable({"other", 0, 1, {FuzzyLabel::Singleton("one", 1)}});
    return system;
}

TEST(FuzzyEvaluation, OneRuleAtAQuarterOnALabelCentredAtPointEight) {
    // With one rule that fires, averaging and summing must agree, so both methods share one
    // expected value.
    for (const auto method : {DefuzzificationMethod::Average, DefuzzificationMethod::Sum}) {
        InferenceSystem system = SmallSystem(method);
        system.NewRule("r", "IF a IS high THEN out IS eight");
        system.SetInput("a", 0.25f);
        // 0.25 high times the centre 0.8 gives 0.2. Dividing by the total strength, as a weighted
        // mean does, would give 0.8 instead.
        EXPECT_FLOAT_EQ(system.Evaluate({"out"}, -7).at("out"), 0.2f);
    }
}

// The divisor is the number of rules that fired, not the sum of their strengths: (1 * 0.6 + 0.5 *
// 0.8) / 2 = 0.5. Were the rule of strength 0 counted too, the result would drop to 1.0 / 3.
TEST(FuzzyEvaluation, WeightsAverageStrengthTimesCentreOverTheRulesThatFired) {
    InferenceSystem system = SmallSystem(DefuzzificationMethod::Average);
    system.NewRule("full", "IF b IS on THEN out IS six");
    system.NewRule("half", "IF a IS high THEN out IS eight");
    system.NewRule("zero", "IF a IS low AND b IS off THEN out IS eight");  // strength exactly 0: not counted
    system.SetInput("a", 0.5f);
    system.SetInput("b", 1);
    // The default -7 lies outside the outputs' range 0..1, so it can't be mistaken for a computed
    // value.
    const auto results = system.Evaluate({"out", "other"}, -7);
    EXPECT_FLOAT_EQ(results.at("out"), (0.6f + 0.4f) / 2);
    EXPECT_FLOAT_EQ(results.at("other"), -7);  // no rule: the default
    // An output that no rule concludes still gets its entry in the results.
    EXPECT_EQ(results.size(), 2u);
}

// Both rules fire fully, so the plain sum would be 0.8 + 0.8 = 1.6; the upper end of the range, 1,
// cuts it off.
TEST(FuzzyEvaluation, ClampedSumStopsAtTheEndOfTheOutputsRange) {
    InferenceSystem system = SmallSystem(DefuzzificationMethod::ClampedSum);
    system.NewRule("one", "IF b IS on THEN out IS eight");
    // At b = 1 the membership in off is 0, and NOT turns it into 1.
    system.NewRule("two", "IF b IS NOT off THEN out IS eight");
    system.SetInput("b", 1);
    EXPECT_FLOAT_EQ(system.Evaluate({"out"}, 0).at("out"), 1);
}

TEST(FuzzyEvaluation, NamesThatAreNoVariablesFailWithTheirMessages) {
    InferenceSystem system = SmallSystem(DefuzzificationMethod::Average);
    try {
        // The name exists, but as an output: inputs and outputs are looked up separately, and the
        // message tells which kind was expected.
        system.SetInput("out", 1);
        FAIL() << "an output set as an input";
    } catch (const std::out_of_range& failure) {
        EXPECT_STREQ(failure.what(), "out is not an input variable.");
    }
    for (const std::string name : {"a", ""}) {
        try {
            // A valid name next to the bad one doesn't rescue the call: one unknown output fails
            // the whole evaluation.
            system.Evaluate({"out", name}, 0);
            FAIL() << "evaluated \"" << name << "\"";
        } catch (const std::out_of_range& failure) {
            EXPECT_EQ(failure.what(), name + " is not an output variable.");
        }
    }
}

// The rule texts carry their own blanks: double blanks, parentheses against names, NOT before a
// group. Each case: inputs a and b, and the strength the text must give.
TEST(FuzzyEvaluation, TheGrammarOfTheRuleTexts) {
    struct Case {
        const char* condition;
        float a, b, strength;
    };
    // NOT gives 1 - x and AND multiplies. In the fifth case a = 0.25 and b = 1 make high 0.25, off
    // 0 and low 0.75; the OR group yields 0.75 and the AND 0.25 * 0.75 = 0.1875, where a minimum
    // would give 0.25. The two NOTs of the last case cancel out: 1 - (1 - 0.25) = 0.25.
    const Case cases[] = {
        {"a IS  NOT high", 0.25f, 0, 0.75f},
        {" (a IS high AND b IS on) ", 0.5f, 1, 0.5f},
        {" NOT  (a IS high AND b IS on) ", 0.5f, 1, 0.5f},
        {"(a IS high) OR (b IS on)", 0.25f, 1, 1},
        {"a IS high AND  (b IS off OR a IS low) ", 0.25f, 1, 0.25f * 0.75f},
        {" NOT  NOT a IS high", 0.25f, 0, 0.25f},
    };
    for (const Case& c : cases) {
        InferenceSystem system = SmallSystem(DefuzzificationMethod::Sum);
        // The joining pieces bring blanks of their own, so a condition that starts or ends with
        // one produces a double blank in the full text.
        system.NewRule("r", std::string("IF ") + c.condition + " THEN other IS one");
        system.SetInput("a", c.a);
        system.SetInput("b", c.b);
        // The tolerance absorbs float rounding in the products and complements.
        EXPECT_NEAR(system.Evaluate({"other"}, 0).at("other"), c.strength, 1e-6) << c.condition;
    }
}

TEST(FuzzyEvaluation, TextsThatDoNotReadAreRefusedNamingTheRule) {
    const char* broken[] = {
        "IF a IS Any THEN out IS eight",        // no such label
        "IF c IS high THEN out IS eight",       // no such variable
        "IF a IS high THEN a IS high",          // concludes an input
        "IF (a IS high THEN out IS eight",      // unclosed group
        "IF a IS high out IS eight",            // no THEN
        "IF a IS high THEN out IS eight extra",
    };
    for (const char* text : broken) {
        // A fresh system for each text keeps the reused name "Broken" from being refused as a
        // duplicate.
        InferenceSystem system = SmallSystem(DefuzzificationMethod::Average);
        try {
            system.NewRule("Broken", text);
            // Unlike FAIL, this doesn't leave the test, so the remaining texts are still tried.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::invalid_argument& failure) {
            // The message is searched rather than compared whole, because the reason after the
            // rule's name differs from text to text.
            EXPECT_NE(std::string(failure.what()).find("rule \"Broken\""), std::string::npos) << failure.what();
        }
    }
    InferenceSystem system = SmallSystem(DefuzzificationMethod::Average);
    system.NewRule("twice", "IF a IS high THEN out IS eight");
    // A rule's name must be unique within its system; a different text under the same name is
    // refused as well.
    EXPECT_THROW(system.NewRule("twice", "IF a IS low THEN out IS eight"), std::invalid_argument);
}

// A hundred thousand groups or NOTs once exhausted the parser's stack; past the limit they are
// refused, up to it they read.
TEST(FuzzyEvaluation, GroupsAndNegationsNestedPastTheLimitAreRefused) {
    const auto repeated = [](const char* piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += piece;
        return text;
    };
    const int limit = FuzzyRule::kMaxDepth;
    struct Case {
        std::string text;
        bool reads;
    };
    // The first two cases sit exactly at the limit and must read. The last one has as many pairs
    // as the limit allows, but a NOT and a group each add a level, so it reaches twice the limit
    // and is refused: both kinds count towards one shared depth.
    for (const Case& c : {Case{"IF " + repeated("( ", limit) + "a IS high" + repeated(" )", limit) + " THEN out IS eight", true},
                          Case{"IF " + repeated("NOT ", limit) + "a IS high THEN out IS eight", true},
                          Case{"IF " + repeated("( ", 100000) + "a IS high" + repeated(" )", 100000) + " THEN out IS eight", false},
                          Case{"IF " + repeated("NOT ", 100000) + "a IS high THEN out IS eight", false},
                          Case{"IF " + repeated("NOT ( ", limit) + "a IS high" + repeated(" )", limit) + " THEN out IS eight", false}}) {
        InferenceSystem system = SmallSystem(DefuzzificationMethod::Average);
        if (c.reads) {
            // The texts can run to hundreds of thousands of characters, so a failure prints just
            // the start.
            EXPECT_NO_THROW(system.NewRule("Deep", c.text)) << c.text.substr(0, 60);
            continue;
        }
        try {
            system.NewRule("Deep", c.text);
            ADD_FAILURE() << "accepted: " << c.text.substr(0, 60);
        } catch (const std::invalid_argument& failure) {
            // Checking the reason as well as the type makes sure the depth limit refused the text,
            // not some other syntax error.
            EXPECT_NE(std::string(failure.what()).find("rule \"Deep\": the condition is nested too deeply"), std::string::npos)
                << std::string(failure.what()).substr(0, 100);
        }
    }
}

TEST(FuzzyEvaluation, ANonFiniteInputLiesInNoLabel) {
    InferenceSystem system = SmallSystem(DefuzzificationMethod::Average);
    system.NewRule("r", "IF a IS NOT high THEN out IS eight");
    // A NaN carried through the arithmetic would make the result NaN and fail the comparison.
    // Membership 0 gives NOT = 1 and 1 * 0.8 = 0.8 for both values.
    for (const float value : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        system.SetInput("a", value);
        EXPECT_FLOAT_EQ(system.Evaluate({"out"}, 0).at("out"), 0.8f);  // NOT of no membership fires fully
    }
}

TEST(FuzzyEvaluation, TheWorkerPublishesItsResultOrItsFailure) {
    FuzzyEvaluator evaluator(SmallSystem(DefuzzificationMethod::Average), -1);
    // An evaluator that was given no work counts as done while its results are null, so IsDone
    // alone doesn't promise results.
    EXPECT_TRUE(evaluator.IsDone());
    EXPECT_EQ(evaluator.results(), nullptr);
    evaluator.SetInput("b", 1);
    evaluator.EvaluateAsync({"out", "other"});
    // Without this the checks below would race with the worker.
    evaluator.Wait();
    ASSERT_TRUE(evaluator.IsDone());
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(evaluator.results(), nullptr);
    EXPECT_EQ(evaluator.results()->size(), 2u);

    // The capture has to exist before the failing evaluation starts, or its error line could be
    // missed.
    platform::Log::Capture log;
    evaluator.EvaluateAsync({"missing"});
    evaluator.Wait();
    EXPECT_TRUE(evaluator.IsDone());
    // A failure replaces the earlier results with null, so a caller can't take old values for the
    // answer to the new request. The exception ends up in the log instead of reaching the caller.
    EXPECT_EQ(evaluator.results(), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "missing is not an output variable."));
}

// The worker's own thread is gone once the evaluator is, and the evaluation it was handed still ran
// to its end (its failure line is the trace of that).
TEST(FuzzyEvaluation, AnEvaluatorDroppedMidEvaluationFinishesItAndLeavesNoThread) {
    // Linux lists one directory per live thread of the process under this path, so the number of
    // entries is the thread count.
    const auto threads = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/task"), std::filesystem::directory_iterator());
    };
    std::thread([] {}).join();  // a sanitizer starts its own helper thread with the first thread
    const auto before = threads();
    // Declared before the evaluator so that it is still capturing while the evaluator's destructor
    // waits for the worker.
    platform::Log::Capture log;
    auto dropped = std::make_unique<FuzzyEvaluator>(SmallSystem(DefuzzificationMethod::Average), 0);
    dropped->EvaluateAsync({"missing"});
    EXPECT_EQ(threads(), before + 1);
    // The destructor has to let the evaluation end and join the thread before it returns;
    // otherwise the count below could still include the worker.
    dropped.reset();
    EXPECT_EQ(threads(), before);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "missing is not an output variable."));
}

}  // namespace
}  // namespace arvex::test
