/*
 * Supplies the instantiations that the header declares extern; without them, code using these
 * types could fail to link.
 */
#include "engine/core/Reactive.h"

namespace engine {

template class detail::ObserverList<Unit>;
template class detail::ObserverList<bool>;
template class detail::ObserverList<int>;
template class detail::ObserverList<std::string>;
template class ReactiveProperty<bool>;
template class ReactiveProperty<int>;
template class ReactiveProperty<std::string>;

} // namespace engine
