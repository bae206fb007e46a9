// The grammar of GIFT files as far as the bank reads them: comment lines,
// $CATEGORY lines, and questions separated by blank lines, each with an
// optional ::title::, its text and one answer block {...} (anywhere in the
// text). Texts are kept raw here, escapes included; the reader decodes them.
// Every rule stops at a blank line, which ends a question.
#pragma once

#include <tao/pegtl.hpp>

namespace vekbank::gift_grammar {

namespace pegtl = tao::pegtl;

struct blank : pegtl::one<' ', '\t'> {};
struct eol : pegtl::sor<pegtl::string<'\r', '\n'>, pegtl::one<'\n'>> {};
struct line_char : pegtl::seq<pegtl::not_at<eol>, pegtl::any> {};
struct rest_is_blank : pegtl::seq<pegtl::star<blank>, pegtl::sor<eol, pegtl::eof>> {};

struct blank_line : pegtl::seq<pegtl::star<blank>, eol> {};
struct comment : pegtl::seq<pegtl::star<blank>, pegtl::two<'/'>, pegtl::star<line_char>,
                            pegtl::sor<eol, pegtl::eof>> {};

struct category_mark : pegtl::seq<pegtl::star<blank>, TAO_PEGTL_STRING("$CATEGORY:")> {};

// A line break inside a question, with the comment lines after it; never a
// blank line or a $CATEGORY line, which end the question.
struct text_break : pegtl::seq<eol, pegtl::star<comment>, pegtl::not_at<rest_is_blank>,
                               pegtl::not_at<category_mark>> {};

// A backslash and what follows it on its line; the reader says which escapes
// are known.
struct escape : pegtl::seq<pegtl::one<'\\'>, pegtl::opt<line_char>> {};

// One character of a text that stops at any of Stops.
template <char... Stops>
struct text_char : pegtl::sor<escape, text_break,
                              pegtl::seq<pegtl::not_at<eol>, pegtl::not_one<'\\', Stops...>>> {};

struct space : pegtl::sor<blank, text_break> {};

// --- the category -------------------------------------------------------------
struct category_path : pegtl::star<line_char> {};
struct category : pegtl::seq<category_mark, category_path, pegtl::sor<eol, pegtl::eof>> {};

// --- the question -------------------------------------------------------------
struct title_char : pegtl::sor<escape, pegtl::seq<pegtl::not_at<pegtl::two<':'>>,
                                                  pegtl::not_at<eol>, pegtl::not_one<'\\'>>> {};
struct title : pegtl::seq<pegtl::two<':'>, pegtl::star<title_char>, pegtl::two<':'>> {};

struct text_before : pegtl::star<text_char<'{', '}'>> {};
struct text_after : pegtl::star<text_char<'{', '}'>> {};

// --- the answer block ---------------------------------------------------------
struct block_open : pegtl::one<'{'> {};

struct right_mark : pegtl::one<'='> {};
struct wrong_mark : pegtl::one<'~'> {};
struct weight
    : pegtl::seq<pegtl::one<'%'>, pegtl::star<pegtl::sor<pegtl::digit, pegtl::one<'-', '.'>>>,
                 pegtl::one<'%'>> {};
struct answer_text : pegtl::star<text_char<'=', '~', '#', '{', '}'>> {};
struct feedback_text : pegtl::star<text_char<'=', '~', '#', '{', '}'>> {};
struct feedback : pegtl::seq<pegtl::one<'#'>, pegtl::not_at<pegtl::three<'#'>>, feedback_text> {};
struct answer : pegtl::seq<pegtl::star<space>, pegtl::sor<right_mark, wrong_mark>,
                           pegtl::opt<weight>, answer_text, pegtl::opt<feedback>> {};

struct general_text : pegtl::star<text_char<'{', '}'>> {};
struct general_feedback : pegtl::seq<pegtl::string<'#', '#', '#', '#'>, general_text> {};

struct choices : pegtl::seq<pegtl::plus<answer>, pegtl::star<space>, pegtl::opt<general_feedback>,
                            pegtl::star<space>> {};

// Kinds the bank cannot hold; their bodies are only skipped over.
struct other_body : pegtl::star<text_char<'{', '}'>> {};
struct true_false_word : pegtl::sor<TAO_PEGTL_STRING("TRUE"), TAO_PEGTL_STRING("FALSE"),
                                    pegtl::one<'T'>, pegtl::one<'F'>> {};
struct true_false
    : pegtl::seq<true_false_word, pegtl::at<pegtl::star<space>, pegtl::one<'#', '}'>>, other_body> {
};
struct numerical : pegtl::seq<pegtl::one<'#'>, pegtl::not_at<pegtl::three<'#'>>, other_body> {};
struct essay
    : pegtl::seq<pegtl::opt<general_feedback>, pegtl::star<space>, pegtl::at<pegtl::one<'}'>>> {};

// What may end a block: its '}', or one of the faults the reader names.
struct nested_open : pegtl::one<'{'> {};
struct stray_in_block : line_char {};
struct unclosed : pegtl::success {};
struct block_close : pegtl::sor<pegtl::one<'}'>, nested_open, stray_in_block, unclosed> {};

struct block
    : pegtl::seq<block_open, pegtl::star<space>,
                 pegtl::sor<choices, true_false, numerical, essay, pegtl::success>, block_close> {};

struct no_block : pegtl::success {};
struct second_block : pegtl::one<'{'> {};
struct stray_close : pegtl::one<'}'> {};
struct question_end : pegtl::sor<eol, pegtl::eof, second_block, stray_close> {};

struct question_start : pegtl::success {};
struct question : pegtl::seq<pegtl::not_at<rest_is_blank>, question_start, pegtl::star<blank>,
                             pegtl::opt<title>, text_before, pegtl::sor<block, no_block>,
                             text_after, question_end> {};

// --- the file -----------------------------------------------------------------
struct item : pegtl::sor<blank_line, comment, category, question> {};
struct document : pegtl::seq<pegtl::star<item>, pegtl::star<blank>, pegtl::eof> {};

}  // namespace vekbank::gift_grammar
