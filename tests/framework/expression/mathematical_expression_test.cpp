/*
 * Runs expression texts through the evaluator and compares results and error messages with tables.
 * Evaluators with and without caching are used, since kept parse results must neither change an
 * answer nor be spoilt by a failed call. The last two tests register functions of their own, one
 * of which calls the evaluator again while it is at work.
 */
#include "framework/expression/mathematical_expression.h"
#include "support/world.h"

namespace Zandrel::Orvo {
namespace {

TEST(MathematicalExpression, Evaluates) {
    // The remainder keeps the sign of its left side, round takes halves to the even neighbour (2.5
    // to 2, -3.5 to -4), and of two operands side by side the last one counts. In the last case x
    // + 1 = 5, min(9, 5) = 5 and max(1, 5, 2) = 5.
    const std::pair<const char*, float> cases[] = {
        {"1+2*3", 7},         {"(1+2)*3", 9},
        {"-7%3", -1},         {"8/2/2", 2},
        {"2-3-4", -5},        {"2*-3", -6},
        {"2-(-3)", 5},        {"--3", 3},
        {"1+-2*3", -5},       {"(4)-1.5", 2.5f},
        {"min()", 0},         {"max(1, 5, 3)", 5},
        {"pow(2, 10)", 1024}, {"round(2.5)", 2},
        {"round(-3.5)", -4},  {"abs((2*3))", 6},
        {"ABS(-4)", 4},       {"2 3", 3},
        {"x*花", 8},          {"max(1, min(9, (x+1)), 2)", 5},
    };
    for (const bool doCache : {false, true}) {
        MathematicalExpression evaluator(doCache);
        for (const auto& [text, value] : cases) {
            EXPECT_EQ(evaluator.Evaluate(text, {{"x", 4}, {"花", 2}}), value) << text;
        }
    }
}

TEST(MathematicalExpression, SaysWhatIsWrongAndStaysUsable) {
    // An operation inside an argument list needs its own parentheses: abs((2*3)) is 6, but
    // abs(2*3) counts as two arguments. Function names ignore case while variables do not, so X is
    // unknown although x is given. A space before the parenthesis turns abs into a variable.
    const std::pair<const char*, const char*> cases[] = {
        {"abs(2*3)", "function \"abs\"NumArguments mismatch! expect: 1, actual: 2."},
        {"max(1+2, 3)", "Missing operand"},
        {"", "Missing operand"},
        {"X", "couldn't evaluate variable: X, please check your varValues"},
        {"abs (3)", "couldn't evaluate variable: abs"},
        {"2 € 3", "Wrong character: \"€\""},
        {"Nope(1)", "the function \"nope\" is not supported"},
        {"(1+2", "Mismatched parentheses"},
        {"abs(3", "Mismatched parentheses"},
        {"1)", "Mismatched parentheses"},
        {"1,2", "Mismatched parentheses"},
    };
    MathematicalExpression evaluator(true);
    for (const auto& failure : cases) {
        EXPECT_THAT(
            [&] {
                evaluator.Evaluate(failure.first, {{"x", 1}});
            },
            testing::ThrowsMessage<Engine::ArgumentError>(testing::HasSubstr(failure.second)));
        // The same evaluator must work after each failure, so nothing of the broken expression may
        // be left in it.
        EXPECT_EQ(evaluator.Evaluate("1+1"), 2);
    }
    EXPECT_THROW(evaluator.Evaluate("1.2.3"), Engine::FormatError);
}

TEST(MathematicalExpression, TakesNewFunctionsAndReplacesThemOnlyByForce) {
    MathematicalExpression evaluator;
    const auto times = [](float factor) {
        return [factor](auto args) { return factor * args[0]; };
    };
    evaluator.AddFunction(" Twice ", 1, times(2));
    // Names are trimmed and ignore case, so this one is taken. The refused call must leave the
    // first function in place: 2 * 4 = 8, and 3 * 4 = 12 only after the forced replacement.
    EXPECT_THROW(evaluator.AddFunction("twice", 1, times(3)), Engine::InvalidOperationError);
    EXPECT_EQ(evaluator.Evaluate("twice(4)"), 8);
    evaluator.AddFunction("twice", 1, times(3), true);
    EXPECT_EQ(evaluator.Evaluate("twice(4)"), 12);
}

TEST(MathematicalExpression, WithoutCachingAnswersOutliveLaterCalls) {
    MathematicalExpression evaluator;
    // The parsed form is kept by the test and evaluated from within the outer evaluation, so it
    // must survive later calls and must not disturb the outer one: 1 + 9 + 16 = 26.
    const auto square = evaluator.ShuntingYard(*evaluator.Tokenize("x*x"));
    evaluator.AddFunction("square", 1, [&](auto args) {
        return evaluator.Evaluate(*square, {{"x", args[0]}});
    });
    EXPECT_EQ(evaluator.Evaluate("1 + square(3) + square(4)"), 26);
}

} // namespace
} // namespace Zandrel::Orvo
