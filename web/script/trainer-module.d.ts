// What the page's script and the trainer's module say to each other, written down once: what the
// module exports, what each of its calls takes and answers, and the hooks of the page that its tests
// reach. The script (start.js, hold.js, routing.js) is checked against it by the TypeScript
// compiler (web/tsconfig.json); the module's side is its embind registration in web/main.cpp, which
// registers every type, field and function below under the same name, over the C++ types of
// web/PageContract.h.

/** Where on the page an event happened, as the windows' markup names its parts. */
type Target = {
  /** The id of the window or box the node is in ("Form1", "MessageBox"), or "" outside them. */
  window: string;
  /**
   * The class of the control at the node ("entry", "step", "menuitem", "button", "close", "ok"),
   * "titlebar" elsewhere on a title bar, "window" for the window's or box's own element, or ""
   * elsewhere.
   */
  part: string;
  /** That control's id, or its data-name (Form4's "Button1"), or "". */
  name: string;
};

type KeyPress = {
  /** The key's value ("7", "Tab"), or "" for an event that names none. */
  key: string;
  ctrl: boolean;
  alt: boolean;
  shift: boolean;
  meta: boolean;
  target: Target;
};

/** A pointer pressed, at a place in the viewport's CSS pixels. */
type PointerPress = {
  target: Target;
  x: number;
  y: number;
  /** The pointer's id. */
  pointer: number;
};

type PointerAt = {
  x: number;
  y: number;
};

/**
 * A text in an entry box, named by its id: what a keyboard types into it, what an input method
 * composed in it, or its whole text after an input.
 */
type BoxText = {
  box: string;
  text: string;
};

/** An entry box's text on either side of its selection, as an input method begins to compose there. */
type BoxSelection = {
  box: string;
  before: string;
  after: string;
};

type EventAnswer = {
  /** The browser's own action on the event is to be prevented. */
  prevent: boolean;
};

type PointerAnswer = {
  /** A window is dragged: the pointer's moves, and its release, are to follow. */
  drags: boolean;
};

/** The text the box is to show, which is what the model holds. */
type BoxAnswer = {
  text: string;
};

/** The model as the page's tests read it: every element's text and visibility, and the focus. */
type Model = {
  /** Every element of the trainer window, by its name ("Edit1", "Label3", "Button1"...). */
  elements: { [name: string]: ModelElement };
  /** The focused element's name, or null. */
  focused: string | null;
};

type ModelElement = {
  text: string;
  visible: boolean;
};

/**
 * A learning management system's SCORM 1.2 API as the page hands it to the module (script/lms.js):
 * each call answers what the LMS answered, as text: "true", "false", a value, or "" for none; a call
 * that threw answers "false".
 */
type Lms = {
  Initialize(): string;
  GetValue(element: string): string;
  SetValue(element: string, value: string): string;
  Commit(): string;
  Finish(): string;
  GetLastError(): string;
};

/** The SCORM 1.2 API object, as an LMS puts it on a window ("API"): its answers are the LMS's own. */
type ScormApi = {
  LMSInitialize(empty: ""): unknown;
  LMSGetValue(element: string): unknown;
  LMSSetValue(element: string, value: string): unknown;
  LMSCommit(empty: ""): unknown;
  LMSFinish(empty: ""): unknown;
  LMSGetLastError(): unknown;
};

/**
 * The trainer's module, made by its script. Each event of the page that the module has a use for
 * crosses once, as one of these calls, with what the module needs of it already read.
 */
declare interface TrainerModule {
  /** One step of the start; false once the last has run and the exercise is shown. */
  Start(): boolean;
  /** The LMS the session is recorded in, where one was found: once, before the first Start(). */
  UseLms(lms: Lms): void;

  KeyDown(key: KeyPress): EventAnswer;
  /** Alt pressed and let go with no other key between. */
  AltUp(): void;
  /** A text typed into a box that no key accepted at its keydown: a phone's keyboard's. */
  BeforeInput(typed: BoxText): EventAnswer;
  /** A box's text after any change. */
  Input(edited: BoxText): BoxAnswer;
  CompositionStart(selection: BoxSelection): void;
  CompositionEnd(composed: BoxText): void;
  MouseDown(target: Target): EventAnswer;
  PointerDown(press: PointerPress): PointerAnswer;
  PointerMove(at: PointerAt): void;
  PointerUp(): void;
  Click(target: Target): void;
  FocusIn(target: Target): void;
  /** The focus left an element for nothing: the document holds it. */
  FocusLost(): void;
  /** The message or error box closed. */
  BoxClosed(): void;
  /** The viewport, or the part of it a phone's on-screen keyboard leaves, changed its size. */
  Resized(): void;
  /** The page goes away (pagehide): the LMS's session ends, if it has not. */
  PageHidden(): void;

  /** For the page's tests and benchmark only: an exercise set as a draw would set it. */
  TestingSetExercise(whole1: number, numerator1: number, denominator1: number, whole2: number,
                     numerator2: number, denominator2: number): void;
  /** For the page's tests only: the model. */
  TestingModel(): Model;
}

/**
 * The module's script, which the start puts into the page as a script, defines the function that
 * makes the module from the WebAssembly that instantiateWasm compiles. Emscripten 3.1.6 hands back
 * the module with a promise of its start in it; later ones a promise of the module.
 */
type MakeTrainerModule = (settings: {
  instantiateWasm(imports: WebAssembly.Imports,
                  receive: (instance: WebAssembly.Instance, module: WebAssembly.Module) => void): {};
}) => { ready: Promise<TrainerModule> } | Promise<TrainerModule>;
declare var TrainerModule: MakeTrainerModule;

/** The module once started, null before: the page's tests and benchmark reach it so. */
declare var Module: TrainerModule | null;

interface Window {
  /** A page opened with "?held" starts only when its test calls this. */
  TestingStart?: () => void;
  /** The SCORM 1.2 API, on a window of an LMS; anything else on another window. */
  API?: ScormApi;
}

/** Newer than the page's floor, and used where the browser has it. */
interface Uint8ArrayConstructor {
  fromBase64?: (text: string) => Uint8Array;
}
