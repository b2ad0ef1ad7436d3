/*
 * Evaluates infix text in three passes. Tokenize splits it into tokens and has ValidateCall count
 * the arguments of the calls, ShuntingYard puts the tokens into reverse Polish order, and Evaluate
 * runs them through Apply on a stack of floats. The passes work in a Lists object, which is new
 * for each call or, with caching, one that successive calls overwrite. Tokens built by hand can
 * enter at the later passes, so these check operators, functions and argument counts again.
 */
#include "framework/expression/mathematical_expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/error.h"
#include "framework/text/parse.h"
#include "framework/text/unicode.h"

namespace Zandrel::Orvo {
namespace {

using Engine::ArgumentError;
using Operator = MathematicalExpression::Operator;
using Token = MathematicalExpression::Token;
using Tokens = MathematicalExpression::Tokens;
using TokenType = MathematicalExpression::TokenType;

constexpr const char* kMismatchedParentheses = "Mismatched parentheses";

// The columns are name, precedence, right associativity and evaluator; a higher precedence binds
// tighter. The remainder takes the sign of its left operand, so -7 % 3 is -1.
constexpr std::array<Operator, 5> kOperators = {{
    {'+', 2, false, [](float a, float b) { return a + b; }},
    {'-', 2, false, [](float a, float b) { return a - b; }},
    {'*', 3, false, [](float a, float b) { return a * b; }},
    {'/', 3, false, [](float a, float b) { return a / b; }},
    {'%', 3, false, [](float a, float b) { return std::fmod(a, b); }},
}};

// Names are in lower case because Tokenize lowers the name of a call. Angles are in radians. In
// the default rounding mode nearbyintf takes halves to the even neighbour, so round(2.5) is 2.
constexpr std::pair<const char*, float (*)(float)> kUnaryFunctions[] = {
    {"abs", fabsf},  {"floor", floorf}, {"ceil", ceilf}, {"round", nearbyintf},
    {"sin", sinf},   {"cos", cosf},     {"tan", tanf},   {"asin", asinf},
    {"acos", acosf}, {"atan", atanf},   {"sqrt", sqrtf}};

const Operator* FindOperator(std::string_view name) {
    const auto found = std::ranges::find_if(
        kOperators, [&](const Operator& op) { return name == std::string_view(&op.Name, 1); });
    return found == kOperators.end() ? nullptr : &*found;
}

[[noreturn]] void RejectToken(const Token& token) {
    throw ArgumentError("Wrong token: " + token.ToString());
}

const Operator& OperatorOf(const Token& token) {
    const Operator* op = FindOperator(token.Value);
    if (!op) RejectToken(token);
    return *op;
}

/// White space has the class `None`.
TokenType Classify(char32_t c, std::string_view spelling) {
    if (Text::IsWhiteSpace(c)) return TokenType::None;
    if (Text::IsLetter(c)) return TokenType::Variable;
    if (Text::IsDigit(c) || c == '.') return TokenType::Number;
    if (c == ',') return TokenType::Comma;
    if (c == '(' || c == ')') return TokenType::Parenthesis;
    if (FindOperator(spelling)) return TokenType::Operator;
    throw ArgumentError(fmt::format("Wrong character: \"{0}\"", spelling));
}

bool IsOperand(TokenType type) { return type == TokenType::Number || type == TokenType::Variable; }

// Tells whether the operator on top of the stack goes out before the incoming one. On equal
// precedence a left-associative one lets it go, so 8 - 3 - 2 is (8 - 3) - 2 = 3 and not 8 - (3 -
// 2) = 7.
bool Yields(const Operator& incoming, const Operator& top) {
    return incoming.RightAssociative ? top.Precedence > incoming.Precedence
                                     : top.Precedence >= incoming.Precedence;
}

void CheckArgumentCount(const MathematicalExpression::Function& function, int count) {
    if (function.NumArguments == MathematicalExpression::kAnyNumberOfArguments ||
        function.NumArguments == count) {
        return;
    }
    throw ArgumentError(
        fmt::format("function \"{0}\"NumArguments mismatch! expect: {1}, actual: {2}.",
                    function.Name, function.NumArguments, count));
}

} // namespace

// The working memory of the passes: tokens holds the infix form, output the reverse Polish form,
// pending the operators, signs, calls and opening parentheses that wait for their operands, and
// values the stack of Apply.
struct MathematicalExpression::Lists {
    bool TopIs(TokenType type) const { return !pending.empty() && pending.back().Type == type; }

    void MoveTopToOutput() {
        output.push_back(std::move(pending.back()));
        pending.pop_back();
    }

    // Leaves the parenthesis on the stack: after a comma the call is still open, and a closing
    // parenthesis pops it itself.
    void UnwindToOpeningParenthesis() {
        while (!pending.empty() && !TopIs(TokenType::Parenthesis)) MoveTopToOutput();
        if (pending.empty()) throw ArgumentError(kMismatchedParentheses);
    }

    // Answers a view into values, in the order they were pushed, which holds only until values
    // changes. The count may come from a caller's token, hence the check for a negative one.
    std::span<const float> TopValues(int count) const {
        if (count < 0 || count > std::ssize(values)) throw ArgumentError("Missing operand");
        return std::span(values).last(static_cast<std::size_t>(count));
    }

    void ReplaceTopValues(std::size_t count, float result) {
        values.resize(values.size() - count);
        values.push_back(result);
    }

    std::vector<Token> tokens;
    std::vector<Token> output;
    std::vector<Token> pending;
    std::vector<float> values;
};

std::string MathematicalExpression::Token::ToString() const {
    // Indexed by TokenType, so the order must follow the enum.
    constexpr std::array kNames = {"Number",   "Variable",     "Function", "Parenthesis",
                                   "Operator", "NegativeSign", "Comma",    "None"};
    return fmt::format("{0}: {1}", kNames.at(static_cast<std::size_t>(Type)), Value);
}

MathematicalExpression::MathematicalExpression(bool doCache)
    : cache(doCache ? std::make_shared<Lists>() : nullptr) {
    for (const auto& [name, body] : kUnaryFunctions) {
        // Reading args[0] relies on Apply, which checks the count against the declared number
        // before it calls the body.
        AddFunction(name, 1, [body = body](auto args) { return body(args[0]); });
    }
    AddFunction("pow", 2, [](auto args) { return std::pow(args[0], args[1]); });
    AddFunction("atan2", 2, [](auto args) { return std::atan2(args[0], args[1]); });
    // A call without arguments gives 0, as std::ranges::min and max need at least one element.
    AddFunction("min", kAnyNumberOfArguments,
                [](auto args) { return args.empty() ? 0.0f : std::ranges::min(args); });
    AddFunction("max", kAnyNumberOfArguments,
                [](auto args) { return args.empty() ? 0.0f : std::ranges::max(args); });
}

void MathematicalExpression::AddFunction(std::string_view name, int numArguments,
                                         FunctionBody evaluator, bool force) {
    // Names are stored trimmed and in lower case, so "Max" and " max " mean the same function.
    const std::string key = Text::ToLower(Text::Trim(name));
    if (!force && functions.contains(key)) {
        throw Engine::InvalidOperationError(
            "function \"" + key +
            "\" is already exists, to replace it, you must specify argument \"force\" equals "
            "\"true\"");
    }
    functions[key] = {key, numArguments, std::move(evaluator)};
}

std::shared_ptr<MathematicalExpression::Lists> MathematicalExpression::WorkingLists() const {
    return cache ? cache : std::make_shared<Lists>();
}

Tokens MathematicalExpression::Tokenize(std::string_view expression) {
    const auto lists = WorkingLists();
    std::vector<Token>& tokens = lists->tokens;
    tokens.clear();
    TokenType previous = TokenType::None;
    for (std::size_t position = 0; position < expression.size();) {
        const std::size_t start = position;
        const char32_t c = Text::NextCodePoint(expression, position);
        const std::string_view spelling = expression.substr(start, position - start);
        const TokenType type = Classify(c, spelling);

        // The name was taken for a variable until its parenthesis came, so its token is rewritten
        // as a call.
        if (c == '(' && previous == TokenType::Variable) {
            tokens.back() = {TokenType::Function, Text::ToLower(tokens.back().Value)};
        }
        // Characters of one class that touch form one token: the four of "12.5" become a single
        // number. White space resets previous, so "1 2" stays two tokens.
        if (type == previous && IsOperand(type)) {
            tokens.back().Value += spelling;
        } else if (type != TokenType::None) {
            // A minus is a sign unless an operand or a closing parenthesis stands before it: in "3
            // - -2" the first is an operator, the second a sign. This looks at the last token, not
            // at previous, so that white space makes no difference.
            const bool afterOperand =
                !tokens.empty() && (IsOperand(tokens.back().Type) || tokens.back().Value == ")");
            tokens.push_back({c == '-' && !afterOperand ? TokenType::NegativeSign : type,
                              std::string(spelling)});
        }
        previous = type;
    }
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // Calls inside this one are checked along with it, so the scan resumes after its closing
        // parenthesis.
        if (tokens[i].Type == TokenType::Function) i = ValidateCall(tokens, i);
    }
    // The pointer aims at the tokens but shares ownership of the whole Lists, which keeps them
    // alive for the caller.
    return {lists, &tokens};
}

std::size_t MathematicalExpression::ValidateCall(std::span<Token> infixTokens,
                                                 std::size_t start) const {
    if (start >= infixTokens.size() || infixTokens[start].Type != TokenType::Function) {
        throw ArgumentError("requires Function token");
    }
    struct OpenCall {
        Token* token;
        const Function* function;
        int depth = 0;
    };
    std::vector<OpenCall> calls;

    for (std::size_t i = start; i < infixTokens.size(); ++i) {
        Token& token = infixTokens[i];
        if (token.Type == TokenType::Function) {
            if (!calls.empty()) ++calls.back().token->NumArguments;
            calls.push_back({&token, &FindFunction(token.Value)});
            // Starts from zero, so tokens that were already counted can be validated again.
            token.NumArguments = 0;
            // Steps over the call's own opening parenthesis, so a depth of 0 means directly inside
            // the call.
            if (++i == infixTokens.size() || infixTokens[i].Value != "(") {
                throw ArgumentError("Wrong parentheses position");
            }
            continue;
        }

        // There is always an open call here: the first token opens one, and closing the outermost
        // returns.
        OpenCall& call = calls.back();
        int& count = call.token->NumArguments;
        if (token.Value == "(") {
            ++call.depth;
        } else if (token.Value != ")") {
            // An operand within inner parentheses is not counted; the group counts once when it
            // closes. In "pow((1+2), 3)" the group makes 1 and the 3 makes 2. A sign adds nothing,
            // so "abs(-2)" has one argument.
            if (call.depth == 0 && IsOperand(token.Type)) ++count;
        } else if (call.depth > 0) {
            if (--call.depth == 0) ++count;
        } else {
            CheckArgumentCount(*call.function, count);
            calls.pop_back();
            if (calls.empty()) return i;
        }
    }
    throw ArgumentError(kMismatchedParentheses);
}

const MathematicalExpression::Function&
MathematicalExpression::FindFunction(const std::string& name) const {
    const auto found = functions.find(name);
    if (found == functions.end()) {
        throw ArgumentError(
            fmt::format("the function \"{0}\" is not supported, you can add your custom function "
                        "by calling \"AddFunction()\" Method.",
                        name));
    }
    return found->second;
}

Tokens MathematicalExpression::ShuntingYard(std::string_view expression) {
    // The temporary Tokens lives until the full expression ends, so the span stays valid during
    // the inner call.
    return ShuntingYard(*Tokenize(expression));
}

Tokens MathematicalExpression::ShuntingYard(std::span<const Token> infixTokens) {
    const auto lists = WorkingLists();
    if (!infixTokens.empty() && infixTokens.data() == lists->output.data()) {
        // A swap leaves the elements where they are, so infixTokens stays valid while they now
        // belong to tokens. Otherwise clearing output would destroy the input.
        lists->tokens.swap(lists->output); // The caller feeds our last answer back in.
    }
    lists->output.clear();
    std::vector<Token>& pending = lists->pending;
    pending.clear();

    // "max(x, 2) * -3" becomes x, 2, max, 3, sign, *. With x = 5 the stack then goes from 5, 2 to
    // 5, then 5, 3, then 5, -3, and ends at -15.
    for (const Token& token : infixTokens) {
        if (IsOperand(token.Type)) {
            lists->output.push_back(token);
        } else if (token.Type == TokenType::Comma) {
            lists->UnwindToOpeningParenthesis();
        } else if (token.Type == TokenType::Parenthesis && token.Value == ")") {
            lists->UnwindToOpeningParenthesis();
            pending.pop_back();
            // A function right below the parenthesis owns it, so the call follows its arguments
            // into the output.
            if (lists->TopIs(TokenType::Function)) lists->MoveTopToOutput();
        } else if (token.Type == TokenType::Operator) {
            while (lists->TopIs(TokenType::NegativeSign)) lists->MoveTopToOutput();
            // Signs bind tighter and went out just before, uncovering the operator below them: in
            // "2 * -3 + 1" the plus sends out the sign, then the *, and is stacked itself.
            while (lists->TopIs(TokenType::Operator) &&
                   Yields(OperatorOf(token), OperatorOf(pending.back()))) {
                lists->MoveTopToOutput();
            }
            pending.push_back(token);
        } else if (token.Type == TokenType::None) {
            RejectToken(token);
        } else {
            pending.push_back(token);
        }
    }
    while (!pending.empty()) {
        if (lists->TopIs(TokenType::Parenthesis)) throw ArgumentError(kMismatchedParentheses);
        lists->MoveTopToOutput();
    }
    return {lists, &lists->output};
}

float MathematicalExpression::Evaluate(std::string_view expression, const Variables& varValues) {
    return Evaluate(*ShuntingYard(expression), varValues);
}

float MathematicalExpression::Evaluate(std::span<const Token> rpnTokens,
                                       const Variables& varValues) {
    const auto lists = WorkingLists();
    // With caching, rpnTokens may lie in the output of this very Lists, so tokens and output must
    // not be cleared until the walk is over.
    lists->values.clear();
    for (const Token& token : rpnTokens) Apply(token, varValues, *lists);
    // An empty expression leaves no value, so this throws.
    const float result = lists->TopValues(1)[0];
    lists->tokens.clear();
    lists->output.clear();
    return result;
}

void MathematicalExpression::Apply(const Token& token, const Variables& varValues,
                                   Lists& lists) const {
    if (token.Type == TokenType::Number) {
        lists.values.push_back(Text::ParseFloat(token.Value));
    } else if (token.Type == TokenType::Variable) {
        // Variable names keep their case, unlike those of functions.
        const auto found = varValues.find(token.Value);
        if (found == varValues.end()) {
            throw ArgumentError("couldn't evaluate variable: " + token.Value +
                                ", please check your varValues");
        }
        lists.values.push_back(found->second);
    } else if (token.Type == TokenType::Function) {
        const Function& function = FindFunction(token.Value);
        CheckArgumentCount(function, token.NumArguments); // The tokens may be the caller's own.
        const auto arguments = lists.TopValues(token.NumArguments);
        // The function runs before ReplaceTopValues shrinks the stack, as arguments is a view into
        // it.
        lists.ReplaceTopValues(arguments.size(), function.Evalueator(arguments));
    } else if (token.Type == TokenType::Operator) {
        const auto operands = lists.TopValues(2);
        // The left operand was pushed first, so it is operands[0]: "8 - 3" computes 8 - 3 and not
        // 3 - 8.
        lists.ReplaceTopValues(2, OperatorOf(token).Evaluator(operands[0], operands[1]));
    } else if (token.Type == TokenType::NegativeSign) {
        lists.ReplaceTopValues(1, -lists.TopValues(1)[0]);
    }
}

} // namespace Zandrel::Orvo
