/// Evaluates arithmetic given as text, such as "max(x, 2) * -3". Bad input throws
/// `ArgumentError`, a malformed number `FormatError`. Not for use by two threads at once.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zandrel::Orvo {

class MathematicalExpression {
public:
    enum class TokenType {
        Number,
        Variable,
        Function,
        Parenthesis,
        Operator,
        NegativeSign,
        Comma,
        None
    };

    struct Token {
        TokenType Type = TokenType::None;
        std::string Value;
        int NumArguments = 0;

        std::string ToString() const;
    };

    struct Operator {
        char Name;
        int Precedence;
        bool RightAssociative;
        float (*Evaluator)(float left, float right);
    };

    using FunctionBody = std::function<float(std::span<const float> arguments)>;

    struct Function {
        std::string Name;
        int NumArguments;
        FunctionBody Evalueator;
    };

    using Tokens = std::shared_ptr<const std::vector<Token>>;
    using Variables = std::map<std::string, float, std::less<>>;
    static constexpr int kAnyNumberOfArguments = -1;

    /// With `doCache` every call reuses the same working lists: an answer then holds only until
    /// the next call, and an added function must not use the instance that is calling it.
    explicit MathematicalExpression(bool doCache = false);

    void AddFunction(std::string_view name, int numArguments, FunctionBody evaluator,
                     bool force = false);

    /// A call's arguments are counted as operands, so one that holds an operator needs its own
    /// parentheses: "abs((2*3))".
    Tokens Tokenize(std::string_view expression);
    /// Reverse Polish order. Without caching it can be evaluated any number of times.
    Tokens ShuntingYard(std::string_view expression);
    Tokens ShuntingYard(std::span<const Token> infixTokens);

    /// Checks the call that begins at `start` and those inside it, and fills in their
    /// `NumArguments`. Answers the position of its closing parenthesis.
    std::size_t ValidateCall(std::span<Token> infixTokens, std::size_t start) const;

    float Evaluate(std::string_view expression, const Variables& varValues = {});
    float Evaluate(std::span<const Token> rpnTokens, const Variables& varValues = {});

private:
    struct Lists;

    std::shared_ptr<Lists> WorkingLists() const;
    const Function& FindFunction(const std::string& name) const;
    void Apply(const Token& token, const Variables& varValues, Lists& lists) const;

    std::map<std::string, Function, std::less<>> functions;
    std::shared_ptr<Lists> cache;
};

} // namespace Zandrel::Orvo
