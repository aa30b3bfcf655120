/*
 * Passes the number under "data" to the listeners of eventReady.
 */
#include "platform/services/KelABTest.h"

#include "framework/util/JsonHelper.h"

void KelABTest::OnABDataDidChange(std::string_view /*key*/, const Engine::Json& data)
{
    S().eventReady(Zeltor::JsonHelper::GetInt(data, "data"));
}
