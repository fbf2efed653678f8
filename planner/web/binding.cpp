#include "planner/web/page_history.h"
#include "planner/web/page_parts.h"
#include "planner/web/page_plan.h"

#include <emscripten/emscripten.h>

#include <string>

// The page's entry points: JSON text in, JSON text out. Each answer stays
// valid until the next call, which the page makes only after reading it.
namespace {

const char* Kept(std::string text)
{
    static std::string answer;
    answer = std::move(text);
    return answer.c_str();
}

// The page's one plan has one history, kept here between the page's calls.
skarvel::planner::web::PageHistory& History()
{
    static skarvel::planner::web::PageHistory history;
    return history;
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* skarvel_field_table()
{
    return Kept(skarvel::planner::web::FieldTableJson());
}

EMSCRIPTEN_KEEPALIVE const char* skarvel_solve(const char* state)
{
    return Kept(skarvel::planner::web::SolveJson(state));
}

EMSCRIPTEN_KEEPALIVE const char* skarvel_room_table(const char* state)
{
    return Kept(skarvel::planner::web::RoomTableCsv(state));
}

EMSCRIPTEN_KEEPALIVE const char* skarvel_plan_file(const char* state)
{
    return Kept(skarvel::planner::web::PlanFileOf(state));
}

// The file's bytes come with their length: a file may hold a zero byte.
EMSCRIPTEN_KEEPALIVE const char* skarvel_open_plan(const char* bytes, int length)
{
    return Kept(skarvel::planner::web::StateOfPlanFile({bytes, static_cast<std::size_t>(length)}));
}

EMSCRIPTEN_KEEPALIVE const char* skarvel_parts(const char* text)
{
    return Kept(skarvel::planner::web::PartsJson(text));
}

EMSCRIPTEN_KEEPALIVE const char* skarvel_chart_values(const char* state)
{
    return Kept(skarvel::planner::web::ChartValuesJson(state));
}

EMSCRIPTEN_KEEPALIVE const char* skarvel_saved_part(const char* state)
{
    return Kept(skarvel::planner::web::SavedPartJson(state));
}

EMSCRIPTEN_KEEPALIVE const char* skarvel_history_reset(const char* state)
{
    return Kept(History().Reset(state));
}

EMSCRIPTEN_KEEPALIVE const char* skarvel_history_record(const char* state, const char* typed)
{
    return Kept(History().Record(state, typed));
}

EMSCRIPTEN_KEEPALIVE const char* skarvel_history_end_typing()
{
    return Kept(History().EndTyping());
}

EMSCRIPTEN_KEEPALIVE const char* skarvel_undo()
{
    return Kept(History().Undo());
}

EMSCRIPTEN_KEEPALIVE const char* skarvel_redo()
{
    return Kept(History().Redo());
}
}
