// What the page's main thread did between the first paint and the trainer's start, from a Chromium
// trace of one load: each trace event's own time (its time less its children's), put under the
// kind of the event or, for an event of no kind, of the nearest enclosing event that has one; the
// main thread's time in no event is time it waited (for the WebAssembly compiled off the main
// thread, for a frame).
export const traceCategories = [
  'devtools.timeline', 'disabled-by-default-devtools.timeline', 'blink.user_timing', 'loading', 'toplevel',
  'v8', 'v8.execute', 'disabled-by-default-v8.compile', 'v8.wasm', 'disabled-by-default-v8.wasm.detailed',
  'disabled-by-default-v8.gc',
];

// The kinds, first match first: an event's name is matched against each pattern in turn.
const kinds = [
  ['compiling JavaScript', /^(v8\.compile|v8\.compileModule|V8\.CompileCode|V8\.CompileLazy|V8\.Parse\w*|V8\.PreParse\w*|V8\.Compile\w*)$/],
  ['compiling WebAssembly', /^wasm\.\w*(Compil|Decode)\w*$/i],
  ['garbage collection', /GC|Scavenge|MarkCompact|Sweep/],
  ['style and layout', /^(UpdateLayoutTree|RecalculateStyles|Layout|ParseAuthorStyleSheet|UpdateLayout|InvalidateLayout|ScheduleStyleRecalculation)$/],
  ['paint and compositing', /^(PrePaint|Paint|Layerize|UpdateLayerTree|PaintImage|CompositeLayers|Commit)$/],
  ['running JavaScript and WebAssembly',
    /^(FunctionCall|EvaluateScript|v8\.run|v8\.callFunction|V8\.Execute|v8\.evaluateModule|TimerFire|FireAnimationFrame|RunMicrotasks|EventDispatch|wasm\.\w*)$/],
];
export const kindNames = [...kinds.map(([kind]) => kind), 'the browser\'s other work', 'waiting'];

const kindOf = (name) => kinds.find(([, pattern]) => pattern.test(name))?.[0];

// The events of one thread as intervals, B and E paired.
function intervals(events) {
  const found = [];
  const open = [];
  for (const event of events) {
    if (event.ph === 'X')
      found.push({ name: event.name, start: event.ts, end: event.ts + (event.dur ?? 0) });
    else if (event.ph === 'B')
      open.push(event);
    else if (event.ph === 'E' && open.length)
      found.push({ name: open.at(-1).name, start: open.pop().ts, end: event.ts });
  }
  return found.sort((a, b) => a.start - b.start || b.end - a.end);
}

// The functions compiled as each is first called, counted by their events' names.
const lazyCompiles = { 'JavaScript functions compiled lazily': 'V8.CompileCode',
                       'WebAssembly functions compiled lazily': 'wasm.CompileLazy' };

// The time of each kind, in ms, and the functions compiled lazily, in the window from the trainer's
// first paint to its start.
export function splitOfStart(traceEvents) {
  const mark = traceEvents.findLast((event) => event.name === 'trainer-started');
  const paint = traceEvents.findLast((event) => event.name === 'firstContentfulPaint' && event.pid === mark?.pid);
  if (!mark || !paint)
    throw new Error('the trace holds no first paint and start of the trainer');
  const [from, to] = [paint.ts, mark.ts];
  const thread = traceEvents.filter((event) => event.pid === mark.pid && event.tid === mark.tid)
                            .sort((a, b) => a.ts - b.ts);
  const clipped = (interval) => Math.max(0, Math.min(interval.end, to) - Math.max(interval.start, from));
  const times = Object.fromEntries(kindNames.map((kind) => [kind, 0]));
  const counts = Object.fromEntries(Object.keys(lazyCompiles).map((count) => [count, 0]));
  const stack = [];
  let busy = 0;
  const close = (interval) => {
    times[interval.kind] += clipped(interval) - interval.childTime;
    if (stack.length)
      stack.at(-1).childTime += clipped(interval);
    else
      busy += clipped(interval);
  };
  for (const interval of intervals(thread)) {
    while (stack.length && stack.at(-1).end <= interval.start)
      close(stack.pop());
    interval.kind = kindOf(interval.name) ?? stack.at(-1)?.kind ?? 'the browser\'s other work';
    interval.childTime = 0;
    for (const [count, name] of Object.entries(lazyCompiles))
      counts[count] += interval.name === name && interval.start >= from && interval.start < to;
    stack.push(interval);
  }
  while (stack.length)
    close(stack.pop());
  times.waiting = (to - from) - busy;
  const inMs = Object.fromEntries(Object.entries(times).map(([kind, time]) => [kind, time / 1000]));
  return { gap: (to - from) / 1000, times: inMs, counts };
}
